#pragma once

// Names for screen readers: every widget that takes the focus is named by the caption
// the engineer reads beside it (a drop-down by its caption, not by its current entry),
// and described by its hover help.

class QString;
class QWidget;

namespace orvan {

// Names every focusable widget under `root` (root included) from its caption; run again
// after the captions change (a language switch) or new widgets appear.
void name_for_screen_readers(QWidget* root);

// The caption `widget` is named by, empty when none was found.
QString caption_for(const QWidget* widget, const QWidget* root);

}  // namespace orvan
