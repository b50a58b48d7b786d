#pragma once

class LabelDesign;
struct SDatentraegerData;

// Stores a label design into the disc's format and fonts of the design's kind
// and marks the disc modified, so that its catalogue counts as changed. The
// format keeps the disc's Loaded and Kind; the fonts are copied whole.
void StoreLabelDesign(SDatentraegerData& disc, const LabelDesign& design);
