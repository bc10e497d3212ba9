#include "ReadoutPlates.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cmath>

class ReadoutPlates::Widget : public QWidget {
public:
  using QWidget::QWidget;
  QColor colour = ReadoutPlates::kColour;

protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

namespace {

// Relative luminance of a colour on the screen (sRGB), 0 for black to 1 for white.
double luminance(const QColor& colour) {
  auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// How far apart two colours read, from 1:1 (the same) to 21:1 (black on white).
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// Near black: red, orange, light green and light brown texts read on it at 4.5:1 or more.
const QColor ReadoutPlates::kColour(0x05, 0x08, 0x0b);
// White: a dark green text, which no dark plate carries at 4.5:1, reads on it at 5:1.
const QColor ReadoutPlates::kLightColour(0xff, 0xff, 0xff);
const QMargins ReadoutPlates::kMargins(4, 1, 4, 1);

ReadoutPlates::ReadoutPlates(QWidget* picture) : picture(picture) {}

void ReadoutPlates::add(QLabel* label, bool ofItsColour) {
  // A sibling of the label, just above the picture: every other drawing of the page, a
  // level bar or an icon, stays above the plates.
  auto* widget = new Widget(label->parentWidget());
  widget->setObjectName(label->objectName() + QStringLiteral("_plate"));
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  widget->lower();
  picture->lower();
  widget->hide();
  const QString text = label->text();
  const bool dashes = !text.isEmpty() && text.count(QLatin1Char('-')) == text.size();
  plates.insert(label, Plate{widget, true, dashes ? text : QString(), ofItsColour});
  follow();
}

void ReadoutPlates::setNeeded(QLabel* label, bool needed) {
  auto plate = plates.find(label);
  if (plate != plates.end()) plate->needed = needed;
}

void ReadoutPlates::setTextColour(QLabel* label, const QColor& text) {
  auto plate = plates.find(label);
  if (plate != plates.end()) colourFor(*plate, text);
}

void ReadoutPlates::colourFor(const Plate& plate, const QColor& text) {
  const QColor colour = contrast(text, kLightColour) > contrast(text, kColour) ? kLightColour : kColour;
  if (plate.widget->colour == colour) return;
  plate.widget->colour = colour;
  plate.widget->update();
}

// The place of the label's text: as wide as the text (no wider than the label), as high
// as the label, where the label's alignment puts it.
QRect ReadoutPlates::textPlace(QLabel* label) {
  label->ensurePolished();  // the font of its style sheet
  int width = 0;
  if (label->textFormat() == Qt::RichText ||
      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
    QTextDocument text;
    text.setDefaultFont(label->font());
    text.setDocumentMargin(0);
    text.setHtml(label->text());
    width = int(std::ceil(text.idealWidth()));
  } else {
    width = label->fontMetrics().boundingRect(label->rect(), int(label->alignment()), label->text()).width();
  }
  const QSize text(qMin(width, label->width()), label->height());
  return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->geometry());
}

void ReadoutPlates::follow() {
  for (auto plate = plates.cbegin(); plate != plates.cend(); ++plate) {
    QLabel* label = plate.key();
    const bool shows = plate->needed && label->isVisibleTo(label->parentWidget()) &&
                       !label->text().isEmpty() && label->text() != plate->noValueYet;
    if (shows) plate->widget->setGeometry(textPlace(label) + kMargins);
    if (shows && plate->ofItsColour)
      colourFor(*plate, label->palette().color(label->foregroundRole()));  // polished above
    plate->widget->setVisible(shows);
  }
}
