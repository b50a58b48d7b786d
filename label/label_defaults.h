#pragma once

#include "label/label_settings.h"

// The application's default label settings of both kinds.
struct LabelDefaults : LabelSettings {};
