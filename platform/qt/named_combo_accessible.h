#pragma once

// Combo boxes that were given an accessible name report it as their name
// (the name of their label, "Filter"); their current text stays their value.
// Without this a combo box is named after its current text. Installed once;
// takes effect for boxes named before their first accessibility query.
void InstallNamedComboAccessible();
