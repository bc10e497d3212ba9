/*
 * Draws a mass curve in layers. setCurve stores the curve and its levels, fixes the mass axis once
 * through scaleMassAxis, then asks for a repaint. paintEvent draws in order: background, time
 * grid, mass grid, level lines, curve, alarm marks, legend, and the frame last on top. yOf,
 * xOfColumn and xOfTime turn kg, columns and instants into pixels of plotArea. lowKg_, highKg_ and
 * stepKg_ must be set before yOf or legend() reads them. legend() builds the items that
 * legendWidth measures and drawLegend draws, so both agree.
 */
#include "MassCurveView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace {

// Margins of the plot inside the view: the mass labels at the left, the legend above, the
// time labels below. The unit of the masses, kg, is the page's title's.
constexpr int kLeft = 72;
constexpr int kRight = 14;
constexpr int kTop = 28;
constexpr int kBottom = 26;
constexpr int kTickLength = 4;
// The mass axis's lowest and highest marks lie this far inside the frame, so that a
// threshold or a mass at an end of the axis (an empty receiver at 0 kg) is drawn inside
// the plot, clear of its frame.
constexpr int kAxisInsetPx = 8;
// The mass axis spans at least this much, so that a steady charge does not show its noise
// as swings.
constexpr double kMinSpanKg = 1.0;
// About this many steps of the mass axis.
constexpr double kMassSteps = 5.0;
// Size of the downward triangle that marks an alarm, used at the top of the plot and in the
// legend.
constexpr int kAlarmMarkWidth = 14;
constexpr int kAlarmMarkHeight = 12;
constexpr int kLonePointRadius = 2;
// The legend's line samples and the gaps beside them.
constexpr int kLegendSample = 18;
constexpr int kLegendSampleGap = 4;
constexpr int kLegendGap = 12;
constexpr int kLegendLeft = 4;
// Plot width the page reads with before the view has its size.
constexpr int kDefaultPlotWidth = 640 - kLeft - kRight;

// Both thresholds share kThreshold and are told apart only by their pen style.
const QColor kPlotBackground(0xff, 0xff, 0xff);
const QColor kFrame(0x40, 0x40, 0x40);
const QColor kGrid(0xd8, 0xd8, 0xd8);
const QColor kText(0x00, 0x00, 0x00);
const QColor kCurve(0x0d, 0x47, 0xa1);
const QColor kSpread(0x90, 0xb4, 0xe8);
const QColor kReference(0x1b, 0x6e, 0x20);
const QColor kThreshold(0xc6, 0x28, 0x28);
const QColor kAlarm(0xd0, 0x00, 0x00);

struct TimeTick {
  time_t when;
  const char* format;  // strftime format of its label
};

// With tm_isdst at -1, mktime decides daylight saving itself, so the result is local midnight even
// on a day the clock changes.
time_t localMidnightOf(time_t when) {
  struct tm tm {};
  localtime_r(&when, &tm);
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  tm.tm_isdst = -1;
  return mktime(&tm);
}

// Ticks of the time axis: every 4 hours over a day, every midnight over a week, every 5th
// midnight (counted back from the last) over a month, every first of the month beyond.
std::vector<TimeTick> timeTicks(const masscurve::Curve& curve) {
  // The first tick is aligned down: for a day, 14:37 becomes 12:00; over a month, the 1st of the
  // month. A tick before curve.start is skipped. Each step raises one tm field and lets mktime
  // normalise it, so the 32nd day becomes the 1st of the next month.
  std::vector<TimeTick> ticks;
  struct tm tm {};
  localtime_r(&curve.start, &tm);
  tm.tm_min = tm.tm_sec = 0;
  if (curve.days <= 1) {
    tm.tm_hour -= tm.tm_hour % 4;
  } else {
    tm.tm_hour = 0;
    if (curve.days > 30) tm.tm_mday = 1;
  }
  const time_t lastMidnight = localMidnightOf(curve.end);
  // The loop stops after 400 steps whatever the dates.
  for (int guard = 0; guard < 400; ++guard) {
    struct tm step = tm;
    step.tm_isdst = -1;
    const time_t when = mktime(&step);
    // A failed mktime returns -1 and ends the ticks.
    if (when == static_cast<time_t>(-1) || when > curve.end) break;
    if (when >= curve.start) {
      if (curve.days <= 1) {
        ticks.push_back({when, "%H:%M"});
      } else if (curve.days <= 7) {
        ticks.push_back({when, "%d/%m"});
      } else if (curve.days <= 30) {
        // Rounding absorbs 23- or 25-hour days: 82800 s / 86400 is 0.96, which counts as 1.
        // Counting back from the last midnight keeps that midnight labelled.
        const long daysBack = std::lround(std::difftime(lastMidnight, when) / 86400.0);
        if (daysBack % 5 == 0) ticks.push_back({when, "%d/%m"});
      } else {
        ticks.push_back({when, "%d/%m"});
      }
    }
    if (curve.days <= 1)
      tm.tm_hour += 4;
    else if (curve.days <= 30)
      tm.tm_mday += 1;
    else
      tm.tm_mon += 1;
  }
  return ticks;
}

// If the text does not fit in 32 bytes, strftime returns 0 and the label is empty.
QString timeLabel(time_t when, const char* format) {
  struct tm tm {};
  localtime_r(&when, &tm);
  char text[32];
  return std::strftime(text, sizeof text, format, &tm) ? QString::fromLatin1(text) : QString();
}

QString kgText(double kg, int decimals) { return QString::number(kg, 'f', decimals); }

// A line's mass to a tenth of a kg, without a trailing ".0".
QString levelText(double kg) {
  QString text = kgText(kg, 1);
  if (text.endsWith(QLatin1String(".0"))) text.chop(2);
  return text;
}

}  // namespace

// A size in pixels keeps the text height fixed, whatever the screen resolution.
MassCurveView::MassCurveView(QWidget* parent) : QWidget(parent) {
  QFont f = font();
  f.setPixelSize(kTextPx);
  setFont(f);
}

// The axis is scaled once per curve, not on every paint.
void MassCurveView::setCurve(const masscurve::Curve& curve, const Levels& levels) {
  curve_ = curve;
  levels_ = levels;
  shown_ = true;
  scaleMassAxis();
  update();
}

QRect MassCurveView::plotArea() const {
  // Before layout gives the view its width, this returns the default width (554 px) and a height
  // of 1, so callers still get a usable width.
  if (width() <= kLeft + kRight) return QRect(kLeft, kTop, kDefaultPlotWidth, 1);
  return QRect(kLeft, kTop, width() - kLeft - kRight, std::max(1, height() - kTop - kBottom));
}

void MassCurveView::scaleMassAxis() {
  lowKg_ = highKg_ = 0.0;
  // With no points the axis stays 0..0, and nothing uses it: paintEvent skips the mass axis, the
  // lines and the curve.
  if (curve_.points == 0) return;
  double low = curve_.minKg, high = curve_.maxKg;
  // A line near the data joins the axis; one far from it is named at the edge it lies
  // beyond, so that a far threshold does not flatten the curve.
  const double span = std::max(high - low, kMinSpanKg);
  for (double level : {levels_.referenceKg, levels_.thresholdKg, levels_.pumpDownThresholdKg}) {
    if (level > 0.0 && level >= curve_.minKg - span && level <= curve_.maxKg + span) {
      low = std::min(low, level);
      high = std::max(high, level);
    }
  }
  if (high - low < kMinSpanKg) {
    const double middle = (high + low) / 2.0;
    low = middle - kMinSpanKg / 2.0;
    high = middle + kMinSpanKg / 2.0;
  }
  // The range moves up without shrinking: -0.3..0.7 becomes 0..1.0, so the axis never goes below 0
  // kg.
  if (low < 0.0) {
    high -= low;
    low = 0.0;
  }
  // The step is 1, 2 or 5 times a power of ten, the smallest that covers raw; otherwise it is 10
  // times that power.
  const double raw = (high - low) / kMassSteps;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  stepKg_ = 10.0 * magnitude;
  for (double m : {1.0, 2.0, 5.0}) {
    if (m * magnitude >= raw) {
      stepKg_ = m * magnitude;
      break;
    }
  }
  lowKg_ = std::floor(low / stepKg_) * stepKg_;
  highKg_ = std::ceil(high / stepKg_) * stepKg_;
  // Keeps the axis at least one step tall.
  if (highKg_ <= lowKg_) highKg_ = lowKg_ + stepKg_;
}

int MassCurveView::yOf(double kg) const {
  const QRect plot = plotArea();
  // The inset is used only on plots taller than 32 px. lowKg_ lands on bottom minus inset and
  // highKg_ on top plus inset.
  const int inset = plot.height() > 4 * kAxisInsetPx ? kAxisInsetPx : 0;
  return plot.bottom() - inset -
         static_cast<int>(std::lround((kg - lowKg_) / (highKg_ - lowKg_) *
                                      (plot.height() - 1 - 2 * inset)));
}

int MassCurveView::xOfColumn(int column) const {
  const QRect plot = plotArea();
  // Columns split the width evenly, and each point sits in the middle of its slice. A single
  // column sits in the centre.
  const int n = std::max<int>(1, static_cast<int>(curve_.columns.size()));
  return plot.left() + static_cast<int>((column + 0.5) * plot.width() / n);
}

int MassCurveView::xOfTime(time_t when) const {
  const QRect plot = plotArea();
  // A span of at least 1 s avoids a division by zero when start equals end.
  const double span = std::max(1.0, std::difftime(curve_.end, curve_.start));
  return plot.left() + static_cast<int>(std::difftime(when, curve_.start) / span * plot.width());
}

void MassCurveView::changeEvent(QEvent* event) {
  // The translated texts are fetched on each paint, so a repaint is enough to show them in the new
  // language.
  if (event->type() == QEvent::LanguageChange) update();
  QWidget::changeEvent(event);
}

void MassCurveView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect plot = plotArea();
  painter.fillRect(plot, kPlotBackground);
  // The time axis, the alarms and the legend show even with no points; the mass axis needs a
  // scale, so it is drawn only when there are points.
  if (shown_) {
    drawTimeAxis(painter);
    if (curve_.points > 0) {
      drawMassAxis(painter);
      drawLevels(painter);
      drawCurve(painter);
    }
    drawAlarms(painter);
    drawLegend(painter);
    if (curve_.points == 0) {
      QFont message = font();
      message.setPixelSize(kMessagePx);
      message.setBold(true);
      painter.setFont(message);
      painter.setPen(kText);
      painter.drawText(plot.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                       tr("Aucune mesure valide sur cette période"));
    }
  }
  // The frame is drawn last, so nothing drawn before covers it.
  painter.setPen(QPen(kFrame, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot.adjusted(0, 0, -1, -1));
}

void MassCurveView::drawTimeAxis(QPainter& painter) {
  const QRect plot = plotArea();
  const QFontMetrics metrics(font());
  int labelsEnd = 0;
  for (const TimeTick& tick : timeTicks(curve_)) {
    const int x = xOfTime(tick.when);
    painter.setPen(QPen(kGrid, 1));
    painter.drawLine(x, plot.top() + 1, x, plot.bottom() - 1);
    painter.setPen(QPen(kFrame, 1));
    painter.drawLine(x, plot.bottom(), x, plot.bottom() + kTickLength);
    const QString label = timeLabel(tick.when, tick.format);
    const int w = metrics.horizontalAdvance(label);
    // A skipped label still keeps its grid line and tick. labelsEnd adds the width of one space
    // after each drawn label.
    const int left = x - w / 2;
    // Labels that would leave the view or touch the previous one are left out.
    if (left < 0 || left + w > width() || left < labelsEnd) continue;
    painter.setPen(kText);
    painter.drawText(QRect(left, plot.bottom() + kTickLength, w, metrics.height()),
                     Qt::AlignCenter, label);
    labelsEnd = left + w + metrics.horizontalAdvance(QLatin1Char(' '));
  }
}

void MassCurveView::drawMassAxis(QPainter& painter) {
  const QRect plot = plotArea();
  const QFontMetrics metrics(font());
  // A step of 0.2 gives 1 decimal and a step of 0.05 gives 2.
  const int decimals = stepKg_ >= 1.0 ? 0 : stepKg_ >= 0.1 ? 1 : 2;
  // Rounding absorbs a quotient such as 4.9999 from floating point.
  const int steps = static_cast<int>(std::lround((highKg_ - lowKg_) / stepKg_));
  for (int i = 0; i <= steps; ++i) {
    const double kg = lowKg_ + i * stepKg_;
    const int y = yOf(kg);
    painter.setPen(QPen(kGrid, 1));
    painter.drawLine(plot.left() + 1, y, plot.right() - 1, y);
    painter.setPen(QPen(kFrame, 1));
    painter.drawLine(plot.left() - kTickLength, y, plot.left(), y);
    painter.setPen(kText);
    painter.drawText(QRect(0, y - metrics.height() / 2, plot.left() - kTickLength - 3,
                           metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, kgText(kg, decimals));
  }
}

struct MassCurveView::LegendItem {
  QString text;
  QColor colour;
  Qt::PenStyle style;  // of its line; Qt::NoPen for the alarm mark
};

// The order is reference, threshold, pump-down threshold, then the alarm. Level items need the
// axis, so they appear only when there are points. The alarm item appears when any column holds an
// alarm.
std::vector<MassCurveView::LegendItem> MassCurveView::legend() const {
  std::vector<LegendItem> items;
  if (curve_.points > 0) {
    const struct {
      double kg;
      QString name;
      QColor colour;
      Qt::PenStyle style;
    } levels[] = {{levels_.referenceKg, tr("Réf."), kReference, Qt::DashLine},
                  {levels_.thresholdKg, tr("Seuil"), kThreshold, Qt::DashLine},
                  {levels_.pumpDownThresholdKg, tr("Seuil arrêt"), kThreshold, Qt::DotLine}};
    for (const auto& level : levels) {
      // The negated test also skips NaN, since comparisons with NaN are false.
      if (!(level.kg > 0.0)) continue;
      QString text = level.name + QLatin1Char(' ') + levelText(level.kg);
      // A line beyond the axis is only named, with the side it lies on.
      if (level.kg > highKg_) text += QStringLiteral(" \u2191");
      if (level.kg < lowKg_) text += QStringLiteral(" \u2193");
      items.push_back({text, level.colour, level.style});
    }
  }
  bool marked = false;
  for (const masscurve::Column& c : curve_.columns) marked = marked || c.alarms != 0;
  if (marked) items.push_back({tr("Alarme"), kAlarm, Qt::NoPen});
  return items;
}

int MassCurveView::legendWidth() const {
  const QFontMetrics metrics(font());
  int width = 0;
  // The gap counts only between items, so the width ends exactly at the last text.
  for (const LegendItem& item : legend())
    width += (width ? kLegendGap : 0) + kLegendSample + kLegendSampleGap +
             metrics.horizontalAdvance(item.text);
  return width;
}

// Room runs from kLegendLeft to the right edge of the plot.
int MassCurveView::legendRoom() const { return plotArea().right() - kLegendLeft; }

void MassCurveView::drawLevels(QPainter& painter) {
  const QRect plot = plotArea();
  for (const auto& level : {std::make_pair(levels_.thresholdKg, Qt::DashLine),
                            std::make_pair(levels_.pumpDownThresholdKg, Qt::DotLine)}) {
    // A level outside the axis has no line; the legend names it with an arrow instead.
    if (level.first > 0.0 && level.first >= lowKg_ && level.first <= highKg_) {
      painter.setPen(QPen(kThreshold, 2, level.second));
      painter.drawLine(plot.left() + 1, yOf(level.first), plot.right() - 1, yOf(level.first));
    }
  }
  const double reference = levels_.referenceKg;
  // The reference is drawn after the thresholds, so it lies on top where they meet.
  if (reference > 0.0 && reference >= lowKg_ && reference <= highKg_) {
    painter.setPen(QPen(kReference, 2, Qt::DashLine));
    painter.drawLine(plot.left() + 1, yOf(reference), plot.right() - 1, yOf(reference));
  }
}

void MassCurveView::drawLegend(QPainter& painter) {
  const QRect plot = plotArea();
  const QFontMetrics metrics(font());
  // The legend line sits halfway between the top of the view and the top of the ticks: with these
  // margins, y = 12.
  const int middle = (plot.top() - kTickLength) / 2;
  // Starting at the measured width puts the legend flush with the plot's right edge.
  int x = plot.right() - legendWidth();
  // save and restore keep antialiasing from reaching the frame drawn afterwards.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const LegendItem& item : legend()) {
    if (item.style == Qt::NoPen) {
      QPolygon mark;
      mark << QPoint(x + kLegendSample / 2 - kAlarmMarkWidth / 2, middle - kAlarmMarkHeight / 2)
           << QPoint(x + kLegendSample / 2 + kAlarmMarkWidth / 2, middle - kAlarmMarkHeight / 2)
           << QPoint(x + kLegendSample / 2, middle + kAlarmMarkHeight / 2);
      painter.setPen(Qt::NoPen);
      painter.setBrush(item.colour);
      painter.drawPolygon(mark);
    } else {
      painter.setPen(QPen(item.colour, 2, item.style));
      painter.drawLine(x, middle, x + kLegendSample, middle);
    }
    x += kLegendSample + kLegendSampleGap;
    const int w = metrics.horizontalAdvance(item.text);
    painter.setPen(item.colour);
    painter.drawText(QRect(x, middle - metrics.height() / 2, w, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, item.text);
    x += w + kLegendGap;
  }
  painter.restore();
}

void MassCurveView::drawCurve(QPainter& painter) {
  const QRect plot = plotArea();
  painter.save();
  // The clip keeps bars and the curve off the frame.
  painter.setClipRect(plot.adjusted(1, 1, -1, -1));
  painter.setRenderHint(QPainter::Antialiasing, true);
  std::vector<int> shown;
  for (int j = 0; j < static_cast<int>(curve_.columns.size()); ++j)
    if (curve_.columns[j].points > 0) shown.push_back(j);

  // The spread of each column under the line of the means.
  painter.setPen(QPen(kSpread, 1));
  for (int j : shown) {
    const masscurve::Column& c = curve_.columns[j];
    if (c.maxKg > c.minKg) painter.drawLine(xOfColumn(j), yOf(c.minKg), xOfColumn(j), yOf(c.maxKg));
  }
  // A point is joined to the previous point shown only if its column joinsPrevious. Otherwise it
  // starts a new subpath, so an unknown stretch stays blank.
  QPainterPath path;
  for (size_t k = 0; k < shown.size(); ++k) {
    const int j = shown[k];
    const QPointF point(xOfColumn(j), yOf(curve_.columns[j].meanKg));
    const bool joinedLeft = k > 0 && curve_.columns[j].joinsPrevious;
    const bool joinedRight = k + 1 < shown.size() && curve_.columns[shown[k + 1]].joinsPrevious;
    if (joinedLeft) {
      path.lineTo(point);
    } else {
      path.moveTo(point);
      // A lone mass between unknowns is a dot of its own.
      if (!joinedRight) path.addEllipse(point, kLonePointRadius, kLonePointRadius);
    }
  }
  painter.setPen(QPen(kCurve, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.restore();
}

void MassCurveView::drawAlarms(QPainter& painter) {
  const QRect plot = plotArea();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (int j = 0; j < static_cast<int>(curve_.columns.size()); ++j) {
    if (!curve_.columns[j].alarms) continue;
    const int x = xOfColumn(j);
    painter.setPen(QPen(kAlarm, 1, Qt::DotLine));
    // The dotted line starts below the triangle, so it does not cross it.
    painter.drawLine(x, plot.top() + kAlarmMarkHeight, x, plot.bottom() - 1);
    QPolygon mark;
    mark << QPoint(x - kAlarmMarkWidth / 2, plot.top() + 1)
         << QPoint(x + kAlarmMarkWidth / 2, plot.top() + 1)
         << QPoint(x, plot.top() + 1 + kAlarmMarkHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAlarm);
    painter.drawPolygon(mark);
  }
  painter.restore();
}
