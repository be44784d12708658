// The lines of a capture that look like routes and gave none, as text.
#ifndef TAVIK_REPORT_UNREAD_LISTING_H_
#define TAVIK_REPORT_UNREAD_LISTING_H_

#include "common/capture.h"

// Writes a heading that names `file` and counts its unread lines, then each
// line with its number and, when known, the reason it gave no route.
void printUnreadLines(const Capture& file);

#endif  // TAVIK_REPORT_UNREAD_LISTING_H_
