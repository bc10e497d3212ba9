#include "Courbes.h"

#include <QEvent>
#include <QPushButton>

#include "BusyNotice.h"
#include "ORV_core.h"
#include "ORV_fileManip.h"
#include "cORV_registry.h"
#include "offGuiThread.h"
#include "orvPlatform.h"
#include "ui_Courbes.h"

namespace {
constexpr int kRanges[] = {1, 7, 30, 180};
constexpr double kGramsPerKg = 1000.0;

ORV_fileManip* fileService() {
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  return core ? core->ORV_fileManip_Ptr() : nullptr;
}

QString rateText(double value, int decimals) {
  // A rate that rounds to nothing reads 0, not -0.
  const QString text = QString::number(value, 'f', decimals);
  return QString::number(0.0, 'f', decimals) == QString(text).remove(QLatin1Char('-'))
             ? QString::number(0.0, 'f', decimals)
             : text;
}
}  // namespace

Courbes::Courbes(QWidget* parent) : cConfigurationWidget(parent), ui(new Ui::Courbes) {
  ui->setupUi(this);
  for (int days : kRanges)
    connect(rangeButton(days), &QPushButton::clicked, this, [this, days] { showRange(days); });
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
  const int reading = ++readings_;
  const int columns = ui->curveView->plotArea().width();
  ORV_fileManip* files = journal ? fileService() : nullptr;
  orvDatas* datas = orvqt::store();
  runOffGuiThread(
      this,
      [days, columns, files, datas] {
        if (files) files->write_logfile(E_EVT_CONSULT_COURBES, nullptr, nullptr, "ORV");
        Reading r;
        r.curve = masscurve::readCurve(days, orv::wallClockNow(), columns);
        if (datas) {
          auto key = [datas](const char* keyword) {
            return datas->getCFG_struct(orvDatas::getCFG_ID_fromKeyString(keyword));
          };
          r.levels.referenceKg = key("MOYENNE_REFERENCE").floatValue;
          r.levels.thresholdKg = key("ALARME_NIVEAU_MINI_G").intValue / kGramsPerKg;
          if (key("ALARME_PUMPDOWN").intValue == 1)
            r.levels.pumpDownThresholdKg = key("ALARME_NIVEAU_MINI_G_NUIT").intValue / kGramsPerKg;
          r.chargeKg = key("CONFIG_CHARGE_FLUIDE").intValue;
          r.fgas = fgas::readFigures(key("CONFIG_FLUID").stringValue, r.chargeKg,
                                     orv::wallClockNow());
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

void Courbes::showRate() {
  const masscurve::Curve& curve = ui->curveView->curve();
  const QString unknown = QStringLiteral("---");
  double percent = 0.0;
  const bool shown = ui->curveView->hasCurve();
  const QString perMonth = shown && curve.rateKnown ? rateText(curve.rateKgPerMonth, 2) : unknown;
  const QString perYear = shown && masscurve::ratePercentPerYear(curve, chargeKg_, &percent)
                              ? rateText(percent, 1)
                              : unknown;
  ui->rateLabel->setText(tr("Taux de fuite : %1 kg/mois (%2 %/an)").arg(perMonth, perYear));
}

void Courbes::changeEvent(QEvent* e) {
  if (e->type() == QEvent::LanguageChange) {
    ui->retranslateUi(this);
    showRate();
  }
  cConfigurationWidget::changeEvent(e);
}

void Courbes::on_Esc_clicked() { emit esc_Courbes(); }
