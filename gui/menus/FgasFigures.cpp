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

  leakName_->setText(tr("Fuite par an"));
  if (f.leak.known)
    leak_->setText(tr("%1 ± %2 kg = %3 t éq. CO₂")
                       .arg(QString::number(f.leak.kgPerYear, 'f', 1),
                            QString::number(f.leak.ci95KgPerYear, 'f', 1),
                            f.leakCo2eKnown ? tonnes(f.leakTCo2ePerYear) : kUnknown));
  else
    leak_->setText(kUnknown);

  checkName_->setText(tr("Contrôle d'étanchéité"));
  if (f.checkMonths == fgas::kCheckUnknown)
    check_->setText(kUnknown);
  else if (f.checkMonths == fgas::kNoCheck)
    check_->setText(tr("non requis"));
  else
    check_->setText(tr("tous les %1 mois").arg(f.checkMonths));
}

void FgasFigures::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) showFigures();
  QFrame::changeEvent(event);
}
