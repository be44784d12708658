// The comparison reports: differences, exact matches and component matches,
// each as a full listing or, under --n, as counts only.
#ifndef TAVIK_REPORT_COMPARISON_H_
#define TAVIK_REPORT_COMPARISON_H_

#include <cstdint>
#include <string_view>

// Sorts OnlyInFirst and OnlyInSecond in byte order and prints them side by
// side ("missing" on the other side), with a trailer past 50 routes.
void vdPrintDiffering();

// Prints ExactMatches in their order, or their count, or "None found.".
void vdPrintMatching();

// Prints the pairs of tbl_results in the order they were stored (first-file
// route left, second-file route right), or their count, through a results
// connection of its own; a trailer past 50 pairs, "None found." for none.
// Returns false, after reporting it, when tbl_results cannot be read.
bool vdPrintComponents();

// Prints one row of the component listing: `left` (cidr1) and `right`
// (cidr2) in cells of `width` + 1, where `width` is the column width.
void vdPrintComponent(std::string_view left, std::string_view right, uint32_t width);

#endif  // TAVIK_REPORT_COMPARISON_H_
