#pragma once

#include <QString>

// The caption of string id formatted printf-style with at most two arguments
// (both, only the first, or none): what SetCaptionRes of both child bases shows.
QString ChildCaptionRes(int id, const char* arg1, const char* arg2);
