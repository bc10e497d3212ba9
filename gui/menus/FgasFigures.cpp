#include "FgasFigures.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>

namespace {

const QString kUnknown = QStringLiteral("---");
// A customer mixture's name may be long: the charge's caption keeps it to this width.
constexpr int kNameMaxPx = 110;

// Tonnes of CO2 equivalent: two decimals under 10 t, one above.
QString tonnes(double t) { return QString::number(t, 'f', t < 10.0 ? 2 : 1); }

}  // namespace

FgasFigures::FgasFigures(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(0);
  chargeName_ = addLabel("fgasChargeName", 0, 0, false);
  charge_ = addLabel("fgasCharge", 0, 1, true);
  leakName_ = addLabel("fgasLeakName", 1, 0, false);
  leak_ = addLabel("fgasLeak", 1, 1, true);
  checkName_ = addLabel("fgasCheckName", 2, 0, false);
  check_ = addLabel("fgasCheck", 2, 1, true);
  detectionName_ = addLabel("fgasDetectionName", 3, 0, false);
  detection_ = addLabel("fgasDetection", 3, 1, true);
  grid->setColumnStretch(1, 1);
  showFigures();
}

QLabel* FgasFigures::addLabel(const char* name, int row, int column, bool value) {
  auto* label = new QLabel(this);
  label->setObjectName(QLatin1String(name));
  QFont font = label->font();
  font.setPixelSize(kTextPx);
  font.setBold(value);
  label->setFont(font);
  static_cast<QGridLayout*>(layout())->addWidget(label, row, column);
  return label;
}

void FgasFigures::setFigures(const fgas::Figures& figures) {
  figures_ = figures;
  showFigures();
}

void FgasFigures::showFigures() {
  const fgas::Figures& f = figures_;
  const QString refrigerant =
      QFontMetrics(chargeName_->font())
          .elidedText(QString::fromStdString(f.refrigerant), Qt::ElideRight, kNameMaxPx);
  chargeName_->setText(tr("Charge %1").arg(refrigerant).trimmed());
  // The sum as the regulation makes it: the charge times the GWP.
  charge_->setText(tr("%1 kg × PRP %2 = %3 t éq. CO₂")
                       .arg(f.chargeKnown ? QString::number(f.chargeKg) : kUnknown,
                            f.gwp.known ? QString::number(f.gwp.value) : kUnknown,
                            f.chargeCo2eKnown ? tonnes(f.chargeTCo2e) : kUnknown));

  // The range the leak a year comes from: 180 days, or 30 for a leak that began within them.
  leakName_->setText(f.leak.known ? tr("Fuite par an (%1 j)").arg(f.leak.days)
                                  : tr("Fuite par an"));
  if (f.leak.known) {
    // As many decimals as the interval needs to read other than 0.
    const int decimals = masscurve::intervalDecimals(f.leak.ci95KgPerYear, 1, 3);
    leak_->setText(
        tr("%1 ± %2 kg = %3 t éq. CO₂")
            .arg(QString::number(f.leak.kgPerYear, 'f', decimals),
                 QString::number(masscurve::shownInterval(f.leak.ci95KgPerYear, decimals), 'f',
                                 decimals),
                 f.leakCo2eKnown ? tonnes(f.leakTCo2ePerYear) : kUnknown));
  } else {
    leak_->setText(kUnknown);
  }

  // The interval that applies: the longer one only with this controller in service as the
  // plant's leak detection system.
  const bool inService = f.detection == fgas::Detection::kInService;
  checkName_->setText(tr("Contrôle d'étanchéité"));
  if (f.checkMonths == fgas::kCheckUnknown)
    check_->setText(kUnknown);
  else if (f.checkMonths == fgas::kNoCheck)
    check_->setText(tr("non requis"));
  else if (inService)
    check_->setText(tr("tous les %1 mois (avec détection)").arg(f.checkMonths));
  else
    check_->setText(tr("tous les %1 mois (sans détection)").arg(f.checkMonths));

  detectionName_->setText(tr("Détection de fuite"));
  switch (f.detection) {
    case fgas::Detection::kUnknown:
      detection_->setText(kUnknown);
      break;
    case fgas::Detection::kInService:
      detection_->setText(tr("en service"));
      break;
    case fgas::Detection::kNotCommissioned:
      detection_->setText(tr("non mise en service"));
      break;
    case fgas::Detection::kAlarmsOff:
      detection_->setText(tr("alarmes de fuite coupées"));
      break;
  }
}

void FgasFigures::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) showFigures();
  QFrame::changeEvent(event);
}
