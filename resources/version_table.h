#pragma once

#include <functional>
#include <string>

// The program's version resource: named values queried by path, e.g.
// "\\StringFileInfo\\040904E4\\ProductName" (US English, code page 1252).
// Null when the path names no value.
const char* QueryVersionValue(const char* queryPath);

using VersionLookup = std::function<const char*(const char* queryPath)>;

// Appends the value of kpstrSourceDesc (a query path) to pstrDest; a value that
// cannot be read, or an empty one, appends nothing. Both must be non-null.
void AppendVersionValue(std::string* pstrDest, const char* kpstrSourceDesc,
                        const VersionLookup& lookup = QueryVersionValue);

// The version box: caption "Info about <ProductName>" and its text, product
// line, version line, then the credit and the rights line. A missing resource
// leaves only the fixed parts.
std::string VersionBoxCaption(const VersionLookup& lookup = QueryVersionValue);
std::string VersionBoxText(const VersionLookup& lookup = QueryVersionValue);
