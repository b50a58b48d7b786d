#pragma once

// Rewrites an all-uppercase UTF-8 name in place so that only its first
// character stays upper case: README.TXT -> Readme.txt, \xDCBERSICHT ->
// \xDCbersicht. Names with any lower-case letter, and names shorter than two
// characters, stay as they are.
void NormalizeNameCase(char* name);
