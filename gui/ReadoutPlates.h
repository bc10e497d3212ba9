// Read-out plates behind the values of a page drawn over a light picture, dark ones (or a
// light one under a dark text no dark plate carries): each plate lies just above the
// picture under its label's text, a little larger than the text, and shows exactly while
// the label shows a text, so that no empty plate is left on the page.
#pragma once

#include <QColor>
#include <QHash>
#include <QMargins>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

class ReadoutPlates {
public:
  // Plates of the labels over `picture`, a widget that covers their page.
  explicit ReadoutPlates(QWidget* picture);

  // `label` reads on a plate of its own from now on; it takes the object name of the label
  // followed by "_plate". With `ofItsColour`, the plate is at each follow() the dark or the
  // light one by the colour the label's plain text is written in then (a value in black or
  // blue that shows the red fault mark when it is not known).
  void add(QLabel* label, bool ofItsColour = false);
  // Where the picture is dark of itself under the label's present place, the label needs
  // no plate there.
  void setNeeded(QLabel* label, bool needed);
  // The label's text is now drawn in `text`: its plate takes the one of the dark and the
  // light plate colours that this colour reads better on (dark until then).
  void setTextColour(QLabel* label, const QColor& text);

  // Places each plate under its label's text and shows it while the label shows a text
  // other than its form's row of dashes (no value read yet, drawn in black like every
  // other value not yet read); the page calls it after each change of its labels' texts,
  // places or visibility.
  void follow();

  static const QColor kColour;
  static const QColor kLightColour;
  static const QMargins kMargins;

private:
  class Widget;
  static QRect textPlace(QLabel* label);

  struct Plate {
    Widget* widget;
    bool needed;
    QString noValueYet;
    bool ofItsColour;
  };
  void colourFor(const Plate& plate, const QColor& text);
  QWidget* picture;
  QHash<QLabel*, Plate> plates;
};
