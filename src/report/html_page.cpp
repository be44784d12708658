#include "report/html_page.h"

#include <cstdio>

#include "report/change_texts.h"

namespace {

const char kStyle[] = R"PAGE(
:root { --add: #137333; --add-bg: #e6f4ea; --del: #a50e0e; --del-bg: #fce8e6;
        --chg: #7a5c00; --chg-bg: #fef7e0; --same: #c8ccd0; --line: #dadce0; }
* { box-sizing: border-box; }
body { font: 14px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, sans-serif; color: #202124;
       margin: 0 auto; padding: 16px 24px; max-width: 1200px; }
h1 { font-size: 22px; margin: 0 0 8px; }
h2 { font-size: 17px; margin: 24px 0 8px; }
dl.facts { display: grid; grid-template-columns: max-content 1fr; gap: 2px 16px; margin: 0; }
dl.facts dt { font-weight: 600; } dl.facts dd { margin: 0; overflow-wrap: anywhere; }
table { border-collapse: collapse; width: 100%; }
th, td { padding: 3px 8px; border-bottom: 1px solid var(--line); text-align: left;
         vertical-align: top; }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
#summary thead th { position: sticky; top: 0; background: #fff; }
#summary th[data-sort] { cursor: pointer; }
tr.device-row th { font-weight: 600; }
tr.table-row td:first-child { padding-left: 24px; color: #5f6368; }
.bar { display: flex; width: 120px; height: 10px; border-radius: 2px; overflow: hidden;
       background: var(--same); }
.bar i { display: block; height: 100%; }
.bar .a { background: var(--add); } .bar .r { background: var(--del); }
.bar .c { background: #e0a800; }
.add { color: var(--add); } .del { color: var(--del); } .chg { color: var(--chg); }
.state { color: #5f6368; font-style: italic; }
details.device { border: 1px solid var(--line); border-radius: 4px; margin: 8px 0;
                 padding: 4px 10px; }
details.device > summary { font-weight: 600; cursor: pointer; }
details.table > summary { cursor: pointer; margin: 6px 0 2px; color: #3c4043; }
p.captures { margin: 4px 0; color: #5f6368; overflow-wrap: anywhere; }
table.routes td { font-family: ui-monospace, "DejaVu Sans Mono", Menlo, monospace;
                  font-size: 13px; overflow-wrap: anywhere; }
table.routes td.mark { width: 1.5em; text-align: center; font-weight: 700; }
table.routes td.lines { white-space: nowrap; color: #5f6368; width: 9em; }
tr.added { background: var(--add-bg); } tr.added td.mark { color: var(--add); }
tr.removed { background: var(--del-bg); } tr.removed td.mark { color: var(--del); }
tr.changed { background: var(--chg-bg); } tr.changed td.mark { color: var(--chg); }
#filter { width: 100%; max-width: 420px; padding: 4px 8px; margin: 4px 0 8px; font: inherit; }
.hidden { display: none; }
@page { size: A4; margin: 12mm; }
@media print {
  body { max-width: none; padding: 0; font-size: 11px; }
  #filter { display: none; }
  details.device { break-inside: avoid-page; }
  #summary thead th { position: static; }
}
)PAGE";

const char kScript[] = R"PAGE(
(function () {
  var filter = document.getElementById('filter');
  if (filter) filter.hidden = false;
  if (filter) filter.addEventListener('input', function () {
    var q = filter.value.trim().toLowerCase();
    document.querySelectorAll('details.device').forEach(function (device) {
      var shown = 0;
      device.querySelectorAll('details.table').forEach(function (table) {
        var name = table.getAttribute('data-table').toLowerCase();
        var inTable = 0;
        table.querySelectorAll('tr.route').forEach(function (row) {
          var hit = !q || name.indexOf(q) >= 0 || row.textContent.toLowerCase().indexOf(q) >= 0;
          row.classList.toggle('hidden', !hit);
          if (hit) inTable++;
        });
        table.classList.toggle('hidden', inTable === 0);
        if (q && inTable) table.open = true;
        shown += inTable;
      });
      device.classList.toggle('hidden', q !== '' && shown === 0);
      if (q && shown) device.open = true;
    });
  });
  document.querySelectorAll('#summary th[data-sort]').forEach(function (th) {
    th.addEventListener('click', function () {
      var key = th.getAttribute('data-sort');
      var table = document.getElementById('summary');
      var bodies = Array.prototype.slice.call(table.tBodies);
      var down = th.getAttribute('data-down') !== '1';
      th.setAttribute('data-down', down ? '1' : '0');
      bodies.sort(function (a, b) {
        var x = a.rows[0].getAttribute('data-' + key), y = b.rows[0].getAttribute('data-' + key);
        var c = key === 'device' ? x.localeCompare(y) : Number(x) - Number(y);
        return down ? -c : c;
      });
      bodies.forEach(function (body) { table.appendChild(body); });
    });
  });
  window.addEventListener('beforeprint', function () {
    document.querySelectorAll('details').forEach(function (d) { d.open = true; });
  });
})();
)PAGE";

// A device whose changes all fit in this many lines is shown open, unless
// told to be folded.
constexpr size_t kOpenChanges = 500;

std::string number(size_t n) {
  return std::to_string(n);
}

// The proportions of a device's or table's routes as a bar.
std::string bar(size_t added, size_t removed, size_t changed, size_t unchanged) {
  size_t total = added + removed + changed + unchanged;
  if (total == 0) return "";
  std::string html = "<span class=\"bar\" aria-hidden=\"true\">";
  const std::pair<const char*, size_t> parts[] = {{"a", added}, {"r", removed}, {"c", changed}};
  for (const auto& [kind, count] : parts) {
    if (count == 0) continue;
    char width[32];
    std::snprintf(width, sizeof width, "%.1f",
                  100.0 * static_cast<double>(count) / static_cast<double>(total));
    html += std::string("<i class=\"") + kind + "\" style=\"width:" + width + "%\"></i>";
  }
  return html + "</span>";
}

std::string countCells(size_t tables, size_t added, size_t removed, size_t changed,
                       size_t unchanged) {
  return "<td class=\"n\">" + (tables ? number(tables) : std::string()) +
         "</td><td class=\"n add\">" + number(added) + "</td><td class=\"n del\">" +
         number(removed) + "</td><td class=\"n chg\">" + number(changed) + "</td><td class=\"n\">" +
         number(unchanged) + "</td><td>" + bar(added, removed, changed, unchanged) + "</td>";
}

// "line 12 → line 14": where a route stands in each capture.
std::string linesText(const RouteRecord* before, const RouteRecord* after) {
  std::string text = before ? "line " + number(before->line) : "";
  text += before && after ? " &#8594; " : "";
  text += after ? "line " + number(after->line) : "";
  return text;
}

class HtmlPage : public ChangePage {
 public:
  void device(Writer& out, const DeviceChanges& d) const override {
    const RouteChanges& changes = *d.changes;
    size_t lines = changes.listing.size();
    out.write(
        "<details class=\"device\" data-device=\"" + htmlEscaped(d.device) + "\"" +
        (d.folded || lines > kOpenChanges ? "" : " open") + "><summary>" + htmlEscaped(d.device) +
        " <span class=\"add\">+" + number(changes.added.size()) +
        "</span> <span class=\"del\">&#8722;" + number(changes.removed.size()) +
        "</span> <span class=\"chg\">~" + number(changes.changed.size()) +
        "</span></summary>\n<p class=\"captures\">before: " + htmlEscaped(captureLabel(*d.before)) +
        "<br>after: " + htmlEscaped(captureLabel(*d.after)));
    for (const Capture* capture : {d.before, d.after}) {
      for (const RepeatedCommand& repeated : capture->repeated) {
        out.write("<br>" + htmlEscaped(repeatedNote(*capture, repeated)));
      }
    }
    out.write("</p>\n");
    for (const TableSummary& t : changes.tables) {
      if (t.onlyInFirst || t.onlyInSecond) {
        out.write("<p class=\"state\">" + htmlEscaped(t.table) + ": only in " +
                  htmlEscaped(t.onlyInFirst ? d.before->path : d.after->path) + ", " +
                  number(t.onlyInFirst ? t.removed : t.added) + " routes</p>\n");
      }
    }
    bool open = false;
    std::string_view table;
    for (size_t k = 0; k < changes.listing.size(); ++k) {
      const RouteChanges::Listed& item = changes.listing[k];
      const RouteRecord& record = listedRecord(changes, item);
      if (!open || record.table != table) {
        if (open) out.write("</table></details>\n");
        table = record.table;
        open = true;
        out.write("<details class=\"table\" open data-table=\"" + htmlEscaped(table) +
                  "\"><summary>" + htmlEscaped(table) + "</summary><table class=\"routes\">\n");
      }
      const char* kind = item.mark == '+' ? "added" : item.mark == '-' ? "removed" : "changed";
      const char* mark = item.mark == '+' ? "+" : item.mark == '-' ? "&#8722;" : "~";
      std::string what;
      std::string where;
      if (item.mark == '~') {
        const ChangedRoute& change = changes.changed[item.index];
        what = changedText(change);
        where = linesText(change.before, change.after);
      } else {
        what = routeDetails(record) + listedNote(changes, item);
        where = item.mark == '+' ? linesText(nullptr, &record) : linesText(&record, nullptr);
      }
      size_t arrow;
      std::string escaped = htmlEscaped(what);
      while ((arrow = escaped.find(" -&gt; ")) != std::string::npos) {
        escaped.replace(arrow, 7, " &#8594; ");
      }
      out.write(std::string("<tr class=\"route ") + kind + "\"><td class=\"mark\">" + mark +
                "</td><td class=\"prefix\">" + htmlEscaped(record.prefix) + "</td><td>" + escaped +
                "</td><td class=\"lines\">" + where + "</td></tr>\n");
    }
    if (open) out.write("</table></details>\n");
    out.write("</details>\n");
  }

  void document(Writer& out, const PageHead& head, const std::vector<DeviceSummary>& devices,
                const std::vector<std::string>& details) const override {
    std::string title = devices.empty() ? "Route comparison" : "Route changes";
    out.write(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>" +
        title + "</title>\n<style>");
    out.write(kStyle);
    out.write("</style>\n</head>\n<body>\n<header><h1>" + title + "</h1>\n<dl class=\"facts\">\n");
    for (const auto& [name, value] : head.facts) {
      out.write("<dt>" + htmlEscaped(name) + "</dt><dd>" + htmlEscaped(value) + "</dd>\n");
    }
    out.write("</dl></header>\n");
    if (!devices.empty()) writeSummary(out, devices, details);
    for (const RouteListing& listing : head.listings) {
      out.write("<section><h2>" + htmlEscaped(listing.title) + " (" +
                number(listing.routes.size()) + ")</h2>\n<details class=\"listing\"" +
                (listing.routes.size() <= kOpenChanges ? " open" : "") +
                "><summary>routes</summary><table class=\"routes\">\n");
      for (const std::string& route : listing.routes) {
        out.write("<tr><td>" + htmlEscaped(route) + "</td></tr>\n");
      }
      out.write("</table></details></section>\n");
    }
    out.write("<script>");
    out.write(kScript);
    out.write("</script>\n</body>\n</html>\n");
  }

 private:
  // The summary table, then each device's details under a filter box.
  static void writeSummary(Writer& out, const std::vector<DeviceSummary>& devices,
                           const std::vector<std::string>& details) {
    out.write(
        "<section><h2>Summary</h2>\n<table id=\"summary\"><thead><tr>"
        "<th data-sort=\"device\">Device</th><th>Captures</th><th class=\"n\">Tables</th>"
        "<th class=\"n\" data-sort=\"added\">Added</th><th class=\"n\" data-sort=\"removed\">"
        "Removed</th><th class=\"n\" data-sort=\"changed\">Changed</th><th class=\"n\" "
        "data-sort=\"unchanged\">Unchanged</th><th>Share</th></tr></thead>\n");
    for (const DeviceSummary& d : devices) {
      std::string name = htmlEscaped(d.device);
      out.write("<tbody><tr class=\"device-row\" data-device=\"" + name + "\" data-added=\"" +
                number(d.added) + "\" data-removed=\"" + number(d.removed) + "\" data-changed=\"" +
                number(d.changed) + "\" data-unchanged=\"" + number(d.unchanged) + "\"><th>" +
                name + "</th><td>" + htmlEscaped(d.captures) + "</td>");
      if (!d.state.empty()) {
        out.write("<td colspan=\"6\" class=\"state\">" + htmlEscaped(d.state) + "</td></tr>");
      } else {
        out.write(countCells(d.tables.size(), d.added, d.removed, d.changed, d.unchanged) +
                  "</tr>");
      }
      for (const TableSummary& t : d.tables) {
        out.write("\n<tr class=\"table-row\"><td>" + htmlEscaped(t.table) + "</td><td></td>" +
                  countCells(0, t.added, t.removed, t.changed, t.unchanged) + "</tr>");
      }
      out.write("</tbody>\n");
    }
    out.write(
        "</table></section>\n<section><h2>Changes</h2>\n<input id=\"filter\" type=\"search\" "
        "placeholder=\"Filter: prefix, next hop, table\" aria-label=\"Filter\" hidden>\n");
    for (const std::string& part : details) out.write(part);
    out.write("</section>\n");
  }
};

}  // namespace

std::string htmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::unique_ptr<ChangePage> makeHtmlPage() {
  return std::make_unique<HtmlPage>();
}
