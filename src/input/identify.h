// Recognising which command on which device family produced a capture.
#ifndef TAVIK_INPUT_IDENTIFY_H_
#define TAVIK_INPUT_IDENTIFY_H_

#include "common/capture.h"

// Tags `format` with the format of the first line that matches one of the nine
// route-line patterns (tried from EIGRP to JOSPF; the first one found wins)
// and returns true. Returns false, leaving `format` as it was, when no line
// matches any pattern.
bool vdIDsource(const InputLines& lines, SourceFormat* format);

#endif  // TAVIK_INPUT_IDENTIFY_H_
