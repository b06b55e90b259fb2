#include "engine/ui/HorizontalLayoutGroup.h"

// The whole class is in the header; this file keeps the one-pair-per-class layout.
