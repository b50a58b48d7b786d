#pragma once

// The private-profile file that holds the application's settings.
inline constexpr char kSettingsFileName[] = "ZINDO.INI";
