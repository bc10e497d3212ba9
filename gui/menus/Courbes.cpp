/*
 * Reads the mass curve and F-gas figures for a range of 1, 7, 30 or 180 days off the GUI thread,
 * then shows the curve, the figures and one line on the mass spread or leak rate. Each read marks
 * its range button, covers the page with a busy notice and takes a new number; only the result
 * carrying the latest number is shown. The rate line is rewritten from the view's curve after each
 * result and on a language change.
 */
#include "Courbes.h"

#include <QEvent>
#include <QPushButton>

#include <cmath>

#include "BusyNotice.h"
#include "ORV_MeansFile.h"
#include "ORV_core.h"
#include "ORV_fileManip.h"
#include "cORV_registry.h"
#include "offGuiThread.h"
#include "orvPlatform.h"
#include "ui_Courbes.h"

namespace {
// Ranges in days, one button each; rangeButton gives the 180-day button for any other number.
constexpr int kRanges[] = {1, 7, 30, 180};
constexpr double kGramsPerKg = 1000.0;
// A rate in kg a month is shown to the gram at most.
constexpr int kMostDecimals = 3;

// Null while the core is not set; the consultation is then not logged.
ORV_fileManip* fileService() {
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  return core ? core->ORV_fileManip_Ptr() : nullptr;
}

// A figure to `decimals` decimals; one that rounds to nothing reads 0, not -0.
QString figure(double value, int decimals) {
  const QString text = QString::number(value, 'f', decimals);
  // For example, -0.0004 to 3 decimals gives "-0.000", which without its sign equals "0.000", so
  // "0.000" is returned.
  return QString::number(0.0, 'f', decimals) == QString(text).remove(QLatin1Char('-'))
             ? QString::number(0.0, 'f', decimals)
             : text;
}
}  // namespace

Courbes::Courbes(QWidget* parent) : cConfigurationWidget(parent), ui(new Ui::Courbes) {
  ui->setupUi(this);
  for (int days : kRanges)
    connect(rangeButton(days), &QPushButton::clicked, this, [this, days] { showRange(days); });
  // The starting range is marked, and the rate line is written with an empty curve before any data
  // is read.
  rangeButton(days_)->setChecked(true);
  showRate();
}

Courbes::~Courbes() = default;

QPushButton* Courbes::rangeButton(int days) const {
  switch (days) {
    case 1: return ui->range24hButton;
    case 7: return ui->range7dButton;
    case 30: return ui->range30dButton;
    default: return ui->range180dButton;
  }
}

void Courbes::open() { read(kOpeningDays, true); }

void Courbes::showRange(int days) { read(days, false); }

void Courbes::read(int days, bool journal) {
  days_ = days;
  rangeButton(days)->setChecked(true);
  BusyNotice::showOver(this, tr("Lecture des mesures,\nveuillez patienter..."));
  // A result whose number is no longer the latest is dropped. After a quick range change, only the
  // last range asked is shown, and the busy notice stays until that result arrives.
  const int reading = ++readings_;
  // The curve gets one column per pixel of the plot width, read here on the GUI thread.
  const int columns = ui->curveView->plotArea().width();
  ORV_fileManip* files = journal ? fileService() : nullptr;
  orvDatas* datas = orvqt::store();
  runOffGuiThread(
      this,
      [days, columns, files, datas] {
        // Only open() passes journal true, so only opening the page logs a consultation.
        if (files) files->write_logfile(E_EVT_CONSULT_COURBES, nullptr, nullptr, "ORV");
        Reading r;
        const time_t now = orv::wallClockNow();
        const masscurve::Plant plant = datas ? masscurve::plantOf(*datas) : masscurve::Plant();
        // The means read once, for the range and for the plant's leak a year.
        std::vector<meansfile::Hour> hours;
        meansfile::readHours(&hours);
        // The 24-hour range comes from readCurve; longer ranges are built from the hourly means
        // read above.
        r.curve = days == 1 ? masscurve::readCurve(days, now, columns, plant)
                            : masscurve::meansCurve(hours, days, now, columns, plant);
        if (datas) {
          auto key = [datas](const char* keyword) {
            return datas->getCFG_struct(orvDatas::getCFG_ID_fromKeyString(keyword));
          };
          r.levels.referenceKg = key("MOYENNE_REFERENCE").floatValue;
          // The thresholds are stored in grams: 2500 gives 2.5 kg. The night threshold is set only
          // when pump-down is on.
          r.levels.thresholdKg = key("ALARME_NIVEAU_MINI_G").intValue / kGramsPerKg;
          if (key("ALARME_PUMPDOWN").intValue == 1)
            r.levels.pumpDownThresholdKg = key("ALARME_NIVEAU_MINI_G_NUIT").intValue / kGramsPerKg;
          r.chargeKg = key("CONFIG_CHARGE_FLUIDE").intValue;
          r.fgas = fgas::readFigures(key("CONFIG_FLUID").stringValue, r.chargeKg, now, plant,
                                     fgas::detectionOf(*datas), &hours);
        }
        return r;
      },
      [this, reading](const Reading& r) {
        if (reading != readings_) return;
        BusyNotice::hideOver(this);
        showReading(r);
      });
}

void Courbes::showReading(const Reading& reading) {
  chargeKg_ = reading.chargeKg;
  ui->curveView->setCurve(reading.curve, reading.levels);
  ui->fgasFigures->setFigures(reading.fgas);
  showRate();
}

QString Courbes::figureText(const masscurve::Curve& curve, double chargeKg) {
  const QString unknown = QStringLiteral("---");
  // Day-file curves give the spread over 24 h: a minimum of 12.30 and a maximum of 12.45 read 0.15
  // kg.
  if (curve.fromDayFiles) {
    if (curve.points == 0) return tr("Écart sur 24 h : --- kg");
    return tr("Écart sur 24 h : %1 kg (%2 à %3 kg)")
        .arg(figure(static_cast<double>(curve.maxKg) - curve.minKg, 2), figure(curve.minKg, 2),
             figure(curve.maxKg, 2));
  }
  // Days enough whose means wander about any line from day to day: no rate stands.
  if (!curve.rateKnown && curve.rateUnsteady)
    return tr("Taux de fuite : --- (pas de tendance régulière)");
  if (!curve.rateKnown)
    return tr("Taux de fuite : --- (%1 jours de mesures requis)").arg(masscurve::kMinDailyMeans);
  const double rate = curve.rateKgPerMonth;
  const double ci = curve.rateCi95KgPerMonth;
  // The interval holds 0: neither a loss nor a gain is shown, only how small either is.
  if (std::fabs(rate) <= ci) {
    const double most = std::fabs(rate) + ci;
    const int decimals = masscurve::intervalDecimals(most, 2, kMostDecimals);
    return tr("Pas de tendance mesurable (moins de %1 kg/mois)")
        .arg(figure(masscurve::shownInterval(most, decimals), decimals));
  }
  double percent = 0.0;
  // "---" stands for the yearly percentage when ratePercentPerYear cannot give it.
  const QString perYear = masscurve::ratePercentPerYear(curve, chargeKg, &percent)
                              ? figure(std::fabs(percent), 1)
                              : unknown;
  // A falling mass is a leak, its rate a positive figure; a rising one is named a gain.
  const QString text = rate < 0.0 ? tr("Taux de fuite : %1 ± %2 kg/mois (%3 %/an)")
                                  : tr("Gain de masse : %1 ± %2 kg/mois (%3 %/an)");
  // As many decimals as the interval needs to read other than 0.
  const int decimals = masscurve::intervalDecimals(ci, 2, kMostDecimals);
  return text.arg(figure(std::fabs(rate), decimals),
                  figure(masscurve::shownInterval(ci, decimals), decimals), perYear);
}

void Courbes::showRate() {
  // With no curve yet, an empty one flagged as day files for the 24-hour range gives the "---"
  // line of the matching kind.
  if (ui->curveView->hasCurve()) {
    ui->rateLabel->setText(figureText(ui->curveView->curve(), chargeKg_));
  } else {
    masscurve::Curve none;
    none.fromDayFiles = days_ == 1;
    ui->rateLabel->setText(figureText(none, chargeKg_));
  }
}

void Courbes::changeEvent(QEvent* e) {
  // The rate text comes from tr() at run time, so retranslateUi alone would leave it in the old
  // language.
  if (e->type() == QEvent::LanguageChange) {
    ui->retranslateUi(this);
    showRate();
  }
  cConfigurationWidget::changeEvent(e);
}

void Courbes::on_Esc_clicked() { emit esc_Courbes(); }
