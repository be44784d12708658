// The comparison reports: differences, exact matches and component matches,
// each as a full listing or, under --n, as counts only.
#ifndef TAVIK_REPORT_COMPARISON_H_
#define TAVIK_REPORT_COMPARISON_H_

// Sorts OnlyInFirst and OnlyInSecond in byte order and prints them side by
// side ("missing" on the other side), with a trailer past 50 routes.
void vdPrintDiffering();

// Prints ExactMatches in their order, or their count, or "None found.".
void vdPrintMatching();

#endif  // TAVIK_REPORT_COMPARISON_H_
