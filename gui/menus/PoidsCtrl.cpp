/*
 * Shows the column's weights on labels: mode 1 hides the six liquid rows once at construction,
 * mode 2 also fills the density and height rows on each refresh, and the shown flag follows the
 * show and hide events so the caller can skip refreshing a hidden view.
 */
#include "PoidsCtrl.h"

#include <QEvent>

#include "knownValues.h"
#include "ui_PoidsCtrl.h"

namespace {
constexpr int kWeightsOnly = 1;
constexpr int kWeightsWithLiquid = 2;
}  // namespace

PoidsCtrl::PoidsCtrl(QWidget* parent, int mode)
    : QWidget(parent), shown(false), ui(new Ui::PoidsCtrl), mode(mode) {
  ui->setupUi(this);
  // Hidden here and never shown again by this class, so the mode is fixed for the widget's life.
  if (mode == kWeightsOnly) {
    const QList<QLabel*> liquidRows = {ui->label_5, ui->labelDensiteLiquide, ui->label_9,
                                       ui->label_6, ui->labelHauteurLiquide, ui->label_10};
    for (QLabel* label : liquidRows) label->hide();
  }
}

PoidsCtrl::~PoidsCtrl() = default;

void PoidsCtrl::UpdatePoidsConfig(unsigned int tare) {
  ui->labelTarePoids->setText(QString::number(tare));
}

void PoidsCtrl::UpdatePoidsCtrl(const struct_mesure& m) {
  const known::Record record(m);
  // Hands known::show the record's verdict on the value and its whole-number text; per the header,
  // the fault mark replaces a value that is not known.
  auto showWhole = [&](QLabel* label, int32_t value, known::Inputs inputs) {
    known::show(label, record.value(static_cast<float>(value), inputs), QString::number(value));
  };
  showWhole(ui->labelpoidmesure, m.columnWeight, known::kWeight);
  showWhole(ui->labelpoidliquide, m.netWeight, known::kWeight);
  if (mode == kWeightsWithLiquid) {
    const float density = m.fluid[0].val[8];
    known::show(ui->labelDensiteLiquide, record.value(density, known::kLiquid),
                known::sized(density, known::kFineDigits));
    showWhole(ui->labelHauteurLiquide, m.liquidLevel, known::kMass);
  }
}

void PoidsCtrl::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  shown = true;
}

void PoidsCtrl::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  shown = false;
}

void PoidsCtrl::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void PoidsCtrl::on_pB_Exit_clicked() { emit sig_CtrlPoidsExit(); }
