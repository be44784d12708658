// Recognising which command on which device family produced a capture.
#ifndef TAVIK_INPUT_IDENTIFY_H_
#define TAVIK_INPUT_IDENTIFY_H_

#include <string_view>

#include "common/capture.h"
#include "input/line_traits.h"

// Tags `format` with the format of the first line that matches one of the nine
// route-line patterns (tried from EIGRP to JOSPF; the first one found wins)
// and returns true; where none matches, with the tag of the first line that a
// layout with a tag reads. Returns false, leaving `format` as it was, when no
// line is either.
bool vdIDsource(const InputLines& lines, SourceFormat* format);

// The tag of the first of the nine whose pattern matches `line`, of
// `traits`, in vdIDsource's order; nullptr for none.
const char* nineTagOf(std::string_view line, const LineTraits& traits);

// Tags `format` with the tag of the first line that one of the nine patterns
// or an identifying layout reads, and returns true; false for none. A tag
// from a layout (`byLayout`) is vdIDsource's only when no later line matches
// one of the nine.
bool firstTag(const InputLines& lines, SourceFormat* format, bool* byLayout);

#endif  // TAVIK_INPUT_IDENTIFY_H_
