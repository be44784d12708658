// A command that a log captured more than once: the last capture holds.
#ifndef TAVIK_INPUT_REPEATED_COMMANDS_H_
#define TAVIK_INPUT_REPEATED_COMMANDS_H_

#include <string_view>
#include <vector>

#include "common/capture.h"
#include "common/route_record.h"

// Keeps, of the records of each command echoed more than once behind one
// prompt in `text` (the capture's lines, which the records' sections view),
// those of its last echo, in their order; returns the commands so repeated,
// in the order of their last echo. A command echoed behind two prompts (a
// log of two devices) is two commands.
std::vector<RepeatedCommand> keepLastCaptures(std::string_view text, RecordList* records);

#endif  // TAVIK_INPUT_REPEATED_COMMANDS_H_
