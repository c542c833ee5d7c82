#pragma once
// A column title is at most two lines joined by CR LF and at most 25 characters, the line
// break counted as two; the editor shows it with plain line breaks.

#include <QString>

namespace print::columns {

inline constexpr int kMaxTitleLength = 25;

// The editor's text as a title: lines after the second dropped, the rest joined by CR LF and
// cut to the title's length (never leaving a lone CR or an empty second line).
QString titleFromEditor(const QString& text);
QString editorTextFromTitle(const QString& title);

}  // namespace print::columns
