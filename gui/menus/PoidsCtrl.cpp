#include "PoidsCtrl.h"

#include <QEvent>

#include <cmath>

#include "knownValues.h"
#include "ui_PoidsCtrl.h"

namespace {
constexpr int kWeightsOnly = 1;
constexpr int kWeightsWithLiquid = 2;
}  // namespace

PoidsCtrl::PoidsCtrl(QWidget* parent, int mode)
    : QWidget(parent), shown(false), ui(new Ui::PoidsCtrl), mode(mode) {
  ui->setupUi(this);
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

void PoidsCtrl::UpdatePoidsCtrl(int weight, int liquidWeight, float density, int height) {
  // 999 is what the processing pass writes for a weight, density or height it has no
  // reading for: the fault mark, never a number.
  auto showWhole = [](QLabel* label, int value) {
    known::show(label, value != int(known::kMarker), QString::number(value));
  };
  showWhole(ui->labelpoidmesure, weight);
  showWhole(ui->labelpoidliquide, liquidWeight);
  if (mode == kWeightsWithLiquid) {
    known::show(ui->labelDensiteLiquide, density != known::kMarker && std::isfinite(density),
                QString::number(density, 'f', 1));
    showWhole(ui->labelHauteurLiquide, height);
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
