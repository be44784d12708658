// The report of what changed as one self-contained HTML page: styles and
// scripts inside it, nothing fetched; every change in the markup, the
// scripts adding sorting, filtering and folding only.
#ifndef TAVIK_REPORT_HTML_PAGE_H_
#define TAVIK_REPORT_HTML_PAGE_H_

#include <memory>
#include <string>
#include <string_view>

#include "report/change_page.h"

std::unique_ptr<ChangePage> makeHtmlPage();

// `text` with &, <, >, " and ' written as character references.
std::string htmlEscaped(std::string_view text);

#endif  // TAVIK_REPORT_HTML_PAGE_H_
