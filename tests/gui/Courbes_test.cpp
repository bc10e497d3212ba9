// The curves page on a plant whose files the test generates: each range read under the
// page's notice and drawn, in two languages, with the day's swing or the leak rate and its
// interval and the plant in CO2 equivalent; the wording of a loss, a gain and no trend, whole
// in the eight languages; a range without a valid mass; the journal's event 4000 at each
// opening; the drawing itself: unknown left blank, the mass axis scaled to the data, its
// lines clear of the frame; and the box of the plant in CO2 equivalent: "---" for every
// unknown, its longest texts whole in each language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Courbes.h"
#include "FgasFigures.h"
#include "MassCurveView.h"
#include "core_device.h"
#include "support/busy_notice.h"
#include "support/orvqt_workdir.h"
#include "support/screen_shot.h"
#include "support/text_fits.h"

namespace {

// 31 March 2026, 00:10 UTC.
constexpr time_t kNow = 1774915800;
const char kCurveClock[] = "2026-03-31 00:10:00";

std::string utc(time_t when, const char* format) {
  struct tm tm {};
  gmtime_r(&when, &tm);
  char text[32];
  std::strftime(text, sizeof text, format, &tm);
  return text;
}

// 180 days of hourly means losing 1.5 kg a month from 100 kg, one hour in 40 a marker;
// the last 2 hours of day-file lines every 5 s (losing 0.5 kg a day), yesterday's on the
// flash, today's on the RAM disk; a 3-day leak alarm and a
// low-level alarm in the journal.
void layPlant(const TestSandbox& box) {
  std::string means;
  for (int h = 180 * 24 - 1; h >= 0; --h) {
    const time_t closes = kNow - 600 - static_cast<time_t>(h) * 3600;
    const time_t pass = closes - 30;
    struct tm tm {};
    gmtime_r(&pass, &tm);
    char line[160];
    const double mass = 100.0 - 1.5 / 30.0 * (180.0 - h / 24.0) + ((h * 7) % 5) * 0.05;
    std::snprintf(line, sizeof line, "%02d/%02d/%4d;%02d;720;%.2f;", tm.tm_mday, tm.tm_mon + 1,
                  tm.tm_year + 1900, (tm.tm_hour + 1) % 24, h % 40 == 7 ? 999.0 : mass);
    means += line + std::string("99.00;-1.00;0.00;-5.00;0.00;12.00;18.00;25.00;0;20.00;0;0;");
    for (int field = 17; field <= 62; ++field) means += "0;";
    means += "\n";
  }
  box.write("/home/ORV/moy.msr", means);
  std::string day;
  for (time_t t = kNow - 2 * 3600; t < kNow; t += 5) {
    day += utc(t, "%Y-%m-%d %H:%M:%S;") + "\t";
    char mass[32];
    std::snprintf(mass, sizeof mass, "%.2f;",
                  93.0 - 0.5 * static_cast<double>(t - kNow) / 86400.0 + ((t / 5) % 7) * 0.02);
    day += mass;
    for (int field = 2; field <= 68; ++field) day += "0.00;";
    day += "\n";
  }
  box.write("/home/ORV/ORV_2026_03_30.msr", day.substr(0, day.find("2026-03-31")));
  box.write("/ramdisk/ORV_2026_03_31.msr", day.substr(day.find("2026-03-31")));
  box.write("/home/ORV/journal.log",
            utc(kNow - 20 * 86400, "%d/%m/%Y;%H:%M:%S") + ";100;-6.45;-5.00;;\n" +
                utc(kNow - 3 * 3600, "%d/%m/%Y;%H:%M:%S") + ";103;20000;19000;;\n");
}

// A plant's core (store and file service) at the test's clock, commissioned on 1 February
// 2026 with its leak alarms armed.
struct CurvesPlant : CoreDevice {
  CurvesPlant()
      : CoreDevice("MOYENNE_REFERENCE=98.5\nALARME_NIVEAU_MINI_G=20000\n"
                   "CONFIG_CHARGE_FLUIDE=150\nCONFIG_FLUID=R404A\nFLAG_ALARM=0\n"
                   "FLAG_PREM_DEMARRAGE=1769904000\n") {
    testApplication();
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("ORV_CLOCK_START", kCurveClock, 1);
    orv::resetWallClock();
  }
  int journalled(const std::string& line) {
    const std::vector<std::string> lines = journal();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

QPushButton* curveButton(QWidget& page, const char* name) {
  return page.findChild<QPushButton*>(QLatin1String(name));
}
MassCurveView* view(QWidget& page) {
  return page.findChild<MassCurveView*>(QStringLiteral("curveView"));
}
std::string rate(QWidget& page) {
  return page.findChild<QLabel*>(QStringLiteral("rateLabel"))->text().toStdString();
}
std::string curveLabel(QWidget& page, const char* label) {
  return page.findChild<QLabel*>(QLatin1String(label))->text().toStdString();
}

// The page on the 640x480 panel, in a page stack as the main window holds it.
struct Panel {
  Panel() : page(new Courbes(&stack)) {
    stack.resize(640, 480);
    stack.addWidget(page);
    stack.setCurrentWidget(page);
    stack.show();
  }
  FgasFigures& box() { return *page->findChild<FgasFigures*>(QStringLiteral("fgasFigures")); }
  QStackedWidget stack;
  Courbes* page;
};

// Waits for the page's reading: its notice shows, then goes.
void readingShown(Courbes& page) {
  EXPECT_NE(visibleNotice(&page), nullptr);
  ASSERT_TRUE(noticeGone(&page));
  ASSERT_TRUE(view(page)->hasCurve());
}

// Texts under 14 pixels, and what does not fit the panel.
std::string unreadable(Courbes& page) {
  std::string found = cutLabels(&page, QRect(page.mapToGlobal(QPoint(0, 0)), QSize(640, 480)));
  for (QWidget* w : page.findChildren<QWidget*>())
    if (w->isVisible() && QFontInfo(w->font()).pixelSize() < 14)
      found += w->objectName().toStdString() + " under 14 px\n";
  if (page.minimumSizeHint().width() > 640) found += "wider than the panel\n";
  return found;
}

}  // namespace

TEST(Courbes, EachRangeIsReadUnderTheNoticeAndDrawnInTwoLanguages) {
  CurvesPlant plant;
  layPlant(plant.box);
  const struct {
    const char* button;
    int days;
    int points;  // valid masses of the range
  } ranges[] = {
      {"range24hButton", 1, 2 * 3600 / 5},
      {"range7dButton", 7, 7 * 24 - 7 * 24 / 40 - 1},
      {"range30dButton", 30, 30 * 24 - 30 * 24 / 40},
      {"range180dButton", 180, 180 * 24 - 180 * 24 / 40},
  };
  int openings = 0;
  for (const char* code : {"fr", "de"}) {
    SCOPED_TRACE(code);
    PanelLanguage language(code);
    ASSERT_TRUE(language.loaded);
    Panel panel;
    Courbes& page = *panel.page;
    page.open();
    ++openings;
    readingShown(page);
    EXPECT_EQ(page.shownDays(), 7);
    EXPECT_TRUE(curveButton(page, "range7dButton")->isChecked());
    for (const auto& r : ranges) {
      SCOPED_TRACE(r.days);
      QTest::mouseClick(curveButton(page, r.button), Qt::LeftButton);
      readingShown(page);
      const masscurve::Curve& curve = view(page)->curve();
      EXPECT_EQ(curve.days, r.days);
      EXPECT_EQ(curve.fromDayFiles, r.days == 1);
      EXPECT_NEAR(curve.points, r.points, 1);
      // One column per pixel of the plot.
      EXPECT_EQ(static_cast<int>(curve.columns.size()), view(page)->plotArea().width());
      EXPECT_TRUE(curveButton(page, r.button)->isChecked());
      char figures[64];
      if (r.days == 1) {
        // The day's swing, no rate.
        EXPECT_FALSE(curve.rateKnown);
        std::snprintf(figures, sizeof figures, "%.2f kg",
                      static_cast<double>(curve.maxKg) - curve.minKg);
      } else {
        // The loss as a positive figure with its interval, with the decimals it needs.
        ASSERT_TRUE(curve.rateKnown);
        EXPECT_NEAR(curve.rateKgPerMonth, -1.5, curve.rateCi95KgPerMonth);
        EXPECT_LT(curve.rateCi95KgPerMonth, 0.5);
        const int decimals = masscurve::intervalDecimals(curve.rateCi95KgPerMonth, 2, 3);
        std::snprintf(figures, sizeof figures, "%.*f \u00b1 %.*f", decimals,
                      -curve.rateKgPerMonth, decimals,
                      masscurve::shownInterval(curve.rateCi95KgPerMonth, decimals));
        EXPECT_EQ(rate(page).find("\u00b1 0.00 "), std::string::npos) << rate(page);
      }
      EXPECT_NE(rate(page).find(figures), std::string::npos) << rate(page);
      EXPECT_EQ(rate(page).find("---"), std::string::npos) << rate(page);
      EXPECT_EQ(unreadable(page), "");
      saveScreen(&page, "Courbes-" + std::to_string(r.days) + "-" + code);
    }
    // The plant in CO2 equivalent, whatever the range: 150 kg of R404A losing some 18 kg a
    // year (the 180 days' rate).
    const std::string leak = curveLabel(page, "fgasLeak");
    EXPECT_NEAR(std::atof(leak.c_str()), 1.5 * 365 / 30, 0.15 * 365 / 30) << leak;
    if (std::string(code) == "fr") {
      EXPECT_EQ(curveLabel(page, "fgasChargeName"), "Charge R404A");
      EXPECT_EQ(curveLabel(page, "fgasCharge"), "150 kg × PRP 3922 = 588.3 t éq. CO₂");
      EXPECT_EQ(curveLabel(page, "fgasLeakName"), "Fuite par an (180 j)");
      EXPECT_NE(leak.find(" t éq. CO₂"), std::string::npos) << leak;
      EXPECT_EQ(curveLabel(page, "fgasCheck"), "tous les 6 mois (avec détection)");
      EXPECT_EQ(curveLabel(page, "fgasDetection"), "en service");
    } else {
      EXPECT_EQ(curveButton(page, "range7dButton")->text().toStdString(), "7 Tage");
      EXPECT_EQ(rate(page).rfind("Leckrate", 0), 0u) << rate(page);
      EXPECT_EQ(curveLabel(page, "fgasCharge"), "150 kg × GWP 3922 = 588.3 t CO₂-Äq.");
      EXPECT_EQ(curveLabel(page, "fgasLeakName"), "Leckage pro Jahr (180 T.)");
      EXPECT_EQ(curveLabel(page, "fgasCheck"), "alle 6 Monate (mit Leckerkennung)");
      EXPECT_EQ(curveLabel(page, "fgasDetection"), "in Betrieb");
    }
  }
  ASSERT_TRUE(offGuiWorkEnded());
  // Journalled at each opening, not at each range.
  EXPECT_EQ(plant.journalled("4000;;;ORV;"), openings);
}

TEST(Courbes, ARangeWithoutAValidMassSaysSoAndHasNoRate) {
  CurvesPlant plant;
  plant.box.write("/home/ORV/moy.msr", "31/03/2026;00;720;999.00;0;0;0;0;0;0;0;0;0;0;0;\n");
  Panel panel;
  Courbes& page = *panel.page;
  page.open();
  readingShown(page);
  EXPECT_EQ(view(page)->curve().points, 0);
  EXPECT_EQ(rate(page), "Taux de fuite : --- (3 jours de mesures requis)");
  EXPECT_EQ(curveLabel(page, "fgasLeak"), "---");
  EXPECT_EQ(curveLabel(page, "fgasCharge"), "150 kg × PRP 3922 = 588.3 t éq. CO₂");
  saveScreen(&page, "Courbes-no-valid-mass");
  ASSERT_TRUE(offGuiWorkEnded());
}

// A curve of `days` days over `columns` columns, each of masses from `kg` - `spread` to
// `kg` + `spread` joined to the previous one, except the columns [gapFrom, gapTo), which
// hold nothing.
masscurve::Curve steadyCurve(int days, int columns, float kg, float spread, int gapFrom = 0,
                             int gapTo = 0) {
  masscurve::Curve curve;
  curve.days = days;
  curve.end = kNow;
  curve.start = kNow - days * 86400;
  curve.columns.resize(columns);
  for (int j = 0; j < columns; ++j) {
    if (j >= gapFrom && j < gapTo) continue;
    masscurve::Column& c = curve.columns[j];
    c.points = 1;
    c.minKg = kg - spread;
    c.maxKg = kg + spread;
    c.meanKg = kg;
    c.joinsPrevious = j != 0 && j != gapTo;
    curve.points += c.points;
  }
  curve.minKg = kg - spread;
  curve.maxKg = kg + spread;
  return curve;
}

// The drawing of a curve with a gap: nothing of the curve's colour between the two parts,
// the axis scaled to the masses (not to 0 or 999), a far threshold only named in the
// legend, a near reference taken into the axis.
TEST(MassCurveView, UnknownIsLeftBlankAndTheAxisFollowsTheData) {
  testApplication();
  const masscurve::Curve curve = steadyCurve(7, 100, 100.0f, 0.2f, 40, 60);
  MassCurveView v;
  v.resize(620, 340);
  MassCurveView::Levels levels;
  levels.referenceKg = 101.0;
  levels.thresholdKg = 10.0;
  v.setCurve(curve, levels);
  EXPECT_LE(v.axisLowKg(), 99.8);
  EXPECT_GE(v.axisLowKg(), 99.0);
  EXPECT_GE(v.axisHighKg(), 101.0);
  EXPECT_LE(v.axisHighKg(), 102.0);

  QImage image(v.size(), QImage::Format_RGB32);
  v.render(&image);
  image.save(QString::fromStdString(screenShotDir() + "/MassCurveView-gap.png"));
  const QRect plot = v.plotArea();
  auto curveColoured = [&](int x) {
    for (int y = plot.top() + 1; y < plot.bottom(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() > 120 && c.red() < 60 && c.green() < 110) return true;
    }
    return false;
  };
  const int gapFrom = plot.left() + 40 * plot.width() / 100 + 2;
  const int gapTo = plot.left() + 60 * plot.width() / 100 - 2;
  for (int x = gapFrom; x < gapTo; ++x) EXPECT_FALSE(curveColoured(x)) << x;
  EXPECT_TRUE(curveColoured(plot.left() + 20 * plot.width() / 100));
  EXPECT_TRUE(curveColoured(plot.left() + 80 * plot.width() / 100));
  EXPECT_GE(QFontInfo(v.font()).pixelSize(), 14);
}

// With every line named (two of them beyond the axis) and an alarm marked, the legend fits
// above the plot in each language.
TEST(MassCurveView, TheLegendFitsAboveThePlotInEveryLanguage) {
  testApplication();
  masscurve::Curve curve = steadyCurve(30, 552, 1250.0f, 0.0f);
  curve.columns[300].alarms = masscurve::kLeakAlarm | masscurve::kLowLevelAlarm;
  MassCurveView::Levels levels;
  levels.referenceKg = 1250.5;
  levels.thresholdKg = 1000.0;
  levels.pumpDownThresholdKg = 1999.0;
  for (const char* code : kPanelLanguages) {
    SCOPED_TRACE(code);
    PanelLanguage language(code);
    ASSERT_TRUE(language.loaded);
    Panel panel;
    MassCurveView* v = view(*panel.page);
    v->setCurve(curve, levels);
    EXPECT_LE(v->legendWidth(), v->legendRoom());
    if (std::string(code) == "ru") saveScreen(&panel.stack, "Courbes-legend-ru");
  }
}

// A curve whose figures are set by hand: a rate of `rate` ± `ci` kg a month (`known`), or
// over 24 hours a swing from `lowKg` to `highKg`.
masscurve::Curve withFigures(bool known, double rate, double ci, int days = 7, float lowKg = 92.1f,
                         float highKg = 95.3f) {
  masscurve::Curve curve = steadyCurve(days, 552, (lowKg + highKg) / 2, (highKg - lowKg) / 2);
  curve.fromDayFiles = days == 1;
  curve.rateKnown = known;
  curve.rateKgPerMonth = rate;
  curve.rateCi95KgPerMonth = ci;
  return curve;
}

// Days enough whose means follow no steady trend.
masscurve::Curve unsteady() {
  masscurve::Curve curve = withFigures(false, 0, 0, 30);
  curve.dailyMeans = 30;
  curve.rateUnsteady = true;
  return curve;
}

// A falling mass reads as a positive leak, a rising one as a gain, a rate whose interval
// holds 0 as no measurable trend (with the largest change it allows); no rate, for too few
// days or no steady trend; over 24 hours, the day's swing.
TEST(Courbes, TheFigureNamesALossAGainOrNoTrend) {
  testApplication();
  masscurve::Curve none = withFigures(false, 0, 0, 1);
  none.points = 0;
  const struct {
    const char* name;
    masscurve::Curve curve;
    double chargeKg;
    const char* text;
  } cases[] = {
      {"a loss", withFigures(true, -0.5, 0.08), 150,
       "Taux de fuite : 0.50 \u00b1 0.08 kg/mois (4.1 %/an)"},
      {"a gain", withFigures(true, 0.5, 0.08), 150,
       "Gain de masse : 0.50 \u00b1 0.08 kg/mois (4.1 %/an)"},
      {"a loss, charge unknown", withFigures(true, -0.5, 0.08), 0,
       "Taux de fuite : 0.50 \u00b1 0.08 kg/mois (--- %/an)"},
      // An interval under half a hundredth: the decimals it needs, never "± 0.00".
      {"a loss of a narrow interval", withFigures(true, -0.5004, 0.0048), 150,
       "Taux de fuite : 0.500 \u00b1 0.005 kg/mois (4.1 %/an)"},
      {"a loss of an interval under the gram", withFigures(true, -0.5, 0.0001), 150,
       "Taux de fuite : 0.500 \u00b1 0.001 kg/mois (4.1 %/an)"},
      {"no trend within a few grams", withFigures(true, 0.001, 0.003), 150,
       "Pas de tendance mesurable (moins de 0.004 kg/mois)"},
      {"an interval that holds 0", withFigures(true, -0.1, 0.3), 150,
       "Pas de tendance mesurable (moins de 0.40 kg/mois)"},
      {"a gain within its interval", withFigures(true, 0.3, 0.3), 150,
       "Pas de tendance mesurable (moins de 0.60 kg/mois)"},
      {"no rate", withFigures(false, 0, 0), 150, "Taux de fuite : --- (3 jours de mesures requis)"},
      {"daily means without a steady trend", unsteady(), 150,
       "Taux de fuite : --- (pas de tendance régulière)"},
      {"24 hours", withFigures(false, 0, 0, 1), 150,
       "\u00c9cart sur 24 h : 3.20 kg (92.10 \u00e0 95.30 kg)"},
      {"24 hours without a mass", none, 150, "\u00c9cart sur 24 h : --- kg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Courbes::figureText(c.curve, c.chargeKg).toStdString(), c.text);
  }
}

// The longest figures a plant gives, whole on the 640x480 panel in each language, beside
// the curve and its legend.
TEST(Courbes, TheFigureFitsThePanelInEveryLanguage) {
  testApplication();
  const masscurve::Curve longest[] = {withFigures(true, -88.88, 8.88),
                                      withFigures(true, 88.88, 8.88),
                                      withFigures(true, -88.88, 88.88), withFigures(false, 0, 0),
                                      unsteady(),
                                      withFigures(false, 0, 0, 1, 1888.88f, 1999.99f)};
  for (const char* code : kPanelLanguages) {
    SCOPED_TRACE(code);
    PanelLanguage language(code);
    ASSERT_TRUE(language.loaded);
    Panel panel;
    Courbes& page = *panel.page;
    MassCurveView::Levels levels;
    levels.referenceKg = 95.0;
    levels.thresholdKg = 92.0;
    view(page)->setCurve(longest[0], levels);
    QLabel* label = page.findChild<QLabel*>(QStringLiteral("rateLabel"));
    QString widest;
    for (const masscurve::Curve& curve : longest) {
      label->setText(Courbes::figureText(curve, 100.0));
      QApplication::processEvents();
      EXPECT_EQ(unreadable(page), "") << label->text().toStdString();
      const QFontMetrics metrics(label->font());
      if (metrics.horizontalAdvance(label->text()) > metrics.horizontalAdvance(widest))
        widest = label->text();
    }
    label->setText(widest);
    saveScreen(&page, std::string("Courbes-figure-") + code);
  }
}

// Lines and masses at the ends of the mass axis are drawn clear of the frame: the
// threshold at the axis's floor, the reference at its top, an empty receiver at 0 kg.
TEST(MassCurveView, LinesAndMassesAtTheAxisEndsStayInsideThePlot) {
  testApplication();
  MassCurveView v;
  v.resize(620, 340);
  const QRect plot = v.plotArea();
  auto rowsOf = [&](const QImage& image, QColor colour) {
    std::vector<int> rows;  // rows where the colour runs across a tenth of the plot
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
      int run = 0;
      for (int x = plot.left(); x <= plot.right(); ++x)
        if (image.pixelColor(x, y) == colour) ++run;
      if (run > plot.width() / 10) rows.push_back(y);
    }
    return rows;
  };
  auto render = [&](const char* name) {
    QImage image(v.size(), QImage::Format_RGB32);
    v.render(&image);
    image.save(QString::fromStdString(screenShotDir() + "/MassCurveView-" + name + ".png"));
    return image;
  };
  const int margin = 6;

  MassCurveView::Levels levels;
  levels.thresholdKg = 20.0;
  levels.referenceKg = 25.0;
  masscurve::Curve curve = steadyCurve(180, 552, 22.5f, 2.2f);
  v.setCurve(curve, levels);
  EXPECT_DOUBLE_EQ(v.axisLowKg(), 20.0);
  EXPECT_DOUBLE_EQ(v.axisHighKg(), 25.0);
  const QImage lines = render("ends");
  const std::vector<int> threshold = rowsOf(lines, QColor(0xc6, 0x28, 0x28));
  const std::vector<int> reference = rowsOf(lines, QColor(0x1b, 0x6e, 0x20));
  ASSERT_FALSE(threshold.empty());
  ASSERT_FALSE(reference.empty());
  EXPECT_LE(threshold.back(), plot.bottom() - margin);
  EXPECT_GE(reference.front(), plot.top() + margin);

  curve = steadyCurve(7, 552, 0.0f, 0.0f);  // empty all week
  v.setCurve(curve, MassCurveView::Levels());
  EXPECT_DOUBLE_EQ(v.axisLowKg(), 0.0);
  const std::vector<int> empty = rowsOf(render("empty"), QColor(0x0d, 0x47, 0xa1));
  ASSERT_FALSE(empty.empty());
  EXPECT_LE(empty.back(), plot.bottom() - margin);
}

namespace {

// The box's texts cut or under 14 pixels.
std::string boxUnreadable(Panel& panel) {
  FgasFigures& box = panel.box();
  std::string found = cutLabels(&box, QRect(panel.stack.mapToGlobal(QPoint(0, 0)), QSize(640, 480)));
  for (QLabel* label : box.findChildren<QLabel*>())
    if (QFontInfo(label->font()).pixelSize() < 14)
      found += label->objectName().toStdString() + " under 14 px\n";
  if (panel.page->minimumSizeHint().width() > 640) found += "the page is wider than the panel\n";
  return found;
}

// The largest figures a plant gives (2000 kg of the blend of highest GWP, a leak of
// thousands of kg a year) under a long customer mixture's name.
fgas::Figures largest(int checkMonths, fgas::Detection detection) {
  fgas::Leak leak;
  leak.known = true;
  leak.kgPerYear = 1999.9;
  leak.ci95KgPerYear = 999.9;
  leak.days = 180;
  fgas::Gwp gwp;
  gwp.known = true;
  gwp.value = 13396;
  gwp.fluorinated = true;
  fgas::Figures f = fgas::figuresOf("NV-MELANGE-CLIENT-DE-TEST", gwp, 2000, leak, detection);
  f.checkMonths = checkMonths;
  return f;
}

}  // namespace

TEST(FgasFigures, EveryUnknownShowsDashes) {
  testApplication();
  Panel panel;
  FgasFigures& box = panel.box();
  // Before the page's first reading, and for a plant of which nothing is known.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(curveLabel(box, "fgasChargeName"), "Charge");
    EXPECT_EQ(curveLabel(box, "fgasCharge"), "--- kg × PRP --- = --- t éq. CO₂");
    EXPECT_EQ(curveLabel(box, "fgasLeakName"), "Fuite par an");
    EXPECT_EQ(curveLabel(box, "fgasLeak"), "---");
    EXPECT_EQ(curveLabel(box, "fgasCheck"), "---");
    EXPECT_EQ(curveLabel(box, "fgasDetection"), "---");
    box.setFigures(fgas::Figures());
  }
  // A refrigerant without a GWP of the table, a leak known in kg only.
  fgas::Leak leak;
  leak.known = true;
  leak.kgPerYear = 12.26;
  leak.ci95KgPerYear = 3.04;
  box.setFigures(fgas::figuresOf("R22", fgas::gwpOf("R22"), 80, leak, fgas::Detection::kInService));
  EXPECT_EQ(curveLabel(box, "fgasChargeName"), "Charge R22");
  EXPECT_EQ(curveLabel(box, "fgasCharge"), "80 kg × PRP --- = --- t éq. CO₂");
  EXPECT_EQ(curveLabel(box, "fgasLeak"), "12.3 ± 3.0 kg = --- t éq. CO₂");
  EXPECT_EQ(curveLabel(box, "fgasCheck"), "---");
  QCoreApplication::processEvents();
  EXPECT_EQ(boxUnreadable(panel), "");
  saveScreen(&panel.stack, "FgasFigures-unknown-fr");
  // No fluorinated gas: no check, whatever the charge.
  box.setFigures(
      fgas::figuresOf("CO2", fgas::gwpOf("CO2"), 0, fgas::Leak(), fgas::Detection::kInService));
  EXPECT_EQ(curveLabel(box, "fgasCharge"), "--- kg × PRP 1 = --- t éq. CO₂");
  EXPECT_EQ(curveLabel(box, "fgasCheck"), "non requis");
}

// The interval that applies and why: 120 kg of R1234ze checked by its kg, every 6 months
// with the controller in service, every 3 without (not commissioned, or its leak alarms
// off); a leak of 30 days named so, its interval with the digits it needs.
TEST(FgasFigures, TheBoxSaysWhichIntervalApplies) {
  testApplication();
  Panel panel;
  FgasFigures& box = panel.box();
  fgas::Leak leak;
  leak.known = true;
  leak.kgPerYear = 6.083;
  leak.ci95KgPerYear = 0.004;
  leak.days = 30;
  const struct {
    fgas::Detection detection;
    const char* check;
    const char* detectionText;
    const char* screen;
  } cases[] = {
      {fgas::Detection::kInService, "tous les 6 mois (avec détection)", "en service",
       "FgasFigures-hfo-in-service-fr"},
      {fgas::Detection::kNotCommissioned, "tous les 3 mois (sans détection)",
       "non mise en service", "FgasFigures-hfo-not-commissioned-fr"},
      {fgas::Detection::kAlarmsOff, "tous les 3 mois (sans détection)",
       "alarmes de fuite coupées", "FgasFigures-hfo-alarms-off-fr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.detectionText);
    box.setFigures(fgas::figuresOf("R1234ZE", fgas::gwpOf("R1234ZE"), 120, leak, c.detection));
    EXPECT_EQ(curveLabel(box, "fgasCharge"), "120 kg × PRP 7 = 0.84 t éq. CO₂");
    EXPECT_EQ(curveLabel(box, "fgasLeakName"), "Fuite par an (30 j)");
    EXPECT_EQ(curveLabel(box, "fgasLeak"), "6.083 ± 0.004 kg = 0.04 t éq. CO₂");
    EXPECT_EQ(curveLabel(box, "fgasCheck"), c.check);
    EXPECT_EQ(curveLabel(box, "fgasDetection"), c.detectionText);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxUnreadable(panel), "");
    saveScreen(&panel.stack, c.screen);
  }
}

// The longest figures, with each interval and detection text, whole in every language; a
// picture of each language and of the one whose box is the widest.
TEST(FgasFigures, TheLongestTextsAreWholeInEveryLanguage) {
  testApplication();
  std::string widest;
  int widestPx = 0;
  for (const char* code : kPanelLanguages) {
    SCOPED_TRACE(code);
    PanelLanguage language(code);
    ASSERT_TRUE(language.loaded);
    Panel panel;
    for (fgas::Detection detection : {fgas::Detection::kInService,
                                      fgas::Detection::kNotCommissioned,
                                      fgas::Detection::kAlarmsOff}) {
      for (int months : {12, fgas::kNoCheck}) {
        panel.box().setFigures(largest(months, detection));
        QCoreApplication::processEvents();
        EXPECT_EQ(boxUnreadable(panel), "") << months << " " << static_cast<int>(detection);
        const int width = panel.box().sizeHint().width();
        if (width > widestPx) {
          widestPx = width;
          widest = code;
        }
      }
    }
    // Each language with the longest texts of the interval and of the detection.
    panel.box().setFigures(largest(12, fgas::Detection::kNotCommissioned));
    QCoreApplication::processEvents();
    saveScreen(&panel.stack, std::string("FgasFigures-largest-") + code);
  }
  PanelLanguage language(widest.c_str());
  Panel panel;
  panel.box().setFigures(largest(fgas::kNoCheck, fgas::Detection::kAlarmsOff));
  QCoreApplication::processEvents();
  EXPECT_EQ(boxUnreadable(panel), "");
  saveScreen(&panel.stack, "FgasFigures-largest-widest-" + widest);
}
