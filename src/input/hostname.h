// Finding a device's host name in the prompt lines of its capture.
#ifndef TAVIK_INPUT_HOSTNAME_H_
#define TAVIK_INPUT_HOSTNAME_H_

#include <string>

#include "common/capture.h"

// The text stored when no prompt is found: ten characters, the last a space.
extern const std::string kHostNotFound;

// Stores in `hostname` the host of the first prompt ("host#" or
// "user@host>" / "user@host#") among the first five lines, as they stand or
// else as a terminal shows them, and returns true; where none holds one, of
// the first prompt of another vendor's (Huawei "<host>" and "[~host]",
// Nokia "A:host#", MikroTik "[admin@host] >", a shell's "user@host:~$",
// FortiGate "host #"). Stores kHostNotFound and returns false when none of
// them holds one.
bool blGetHostname(const InputLines& lines, std::string* hostname);

#endif  // TAVIK_INPUT_HOSTNAME_H_
