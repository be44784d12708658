// The comparison reports: differences, exact matches and component matches,
// each as a full listing or, under --n, as counts only.
#ifndef TAVIK_REPORT_COMPARISON_H_
#define TAVIK_REPORT_COMPARISON_H_

#include <cstdint>
#include <string_view>

#include "common/capture.h"
#include "common/run_flags.h"
#include "store/queries.h"

// Prints OnlyInFirst and OnlyInSecond of the captures `first` and `second`
// (`onlyInFirst`, `onlyInSecond`, each sorted in byte order) side by side
// ("missing" on the other side), or under --n their counts, with a trailer
// past 50 routes.
void vdPrintDiffering(const Capture& first, const Capture& second, const RunFlags& flags,
                      const ResultList& onlyInFirst, const ResultList& onlyInSecond);

// Prints ExactMatches in their order, or their count, or "None found.".
void vdPrintMatching(const Capture& first, const Capture& second, const RunFlags& flags,
                     const RouteList& exactMatches);

// Prints the pairs of tbl_results that `reader` reads, in the order they were
// stored (first-file route left, second-file route right), or their count; a
// trailer past 50 pairs, "None found." for none. Returns false, after
// reporting it, when tbl_results cannot be read.
bool vdPrintComponents(const Capture& first, const Capture& second, const RunFlags& flags,
                       const ComponentReader& reader);

// Prints one row of the component listing: `left` (cidr1) and `right`
// (cidr2) in cells of `width` + 1, where `width` is the column width.
void printComponent(std::string_view left, std::string_view right, uint32_t width);

#endif  // TAVIK_REPORT_COMPARISON_H_
