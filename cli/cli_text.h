#pragma once

// The command line's messages in the user's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), from the catalogue the build makes of the program's
// translations; CliText::tr("...") marks a text for lupdate. Output that is
// data (listings, hits, counts) is never translated.
class CliText {
public:
    static const char* tr(const char* source);
};
