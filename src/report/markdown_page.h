// The report of what changed as Markdown, for a ticket or a merge request:
// the summary as a table, then each device's changes by table as lists.
#ifndef TAVIK_REPORT_MARKDOWN_PAGE_H_
#define TAVIK_REPORT_MARKDOWN_PAGE_H_

#include <memory>
#include <string>
#include <string_view>

#include "report/change_page.h"

std::unique_ptr<ChangePage> makeMarkdownPage();

// `text` with every character that Markdown would read as markup escaped
// by a backslash, and line ends as blanks: it reads as the text it is.
std::string markdownEscaped(std::string_view text);

#endif  // TAVIK_REPORT_MARKDOWN_PAGE_H_
