/*
 * Edits two fields of the shared HPF record, TES and Dt. loadConfig fills the two text fields from
 * the record at construction and again on every show. The hide event writes the typed text back,
 * so the record changes only when the page is left.
 */
#include "hpfConfig_Condensateur.h"

#include "hpfPageSupport.h"
#include "ui_hpfConfig_Condensateur.h"

hpfConfig_Condensateur::hpfConfig_Condensateur(QWidget* parent, hp_global_config_t* config)
    : cConfigurationWidget(parent), ui(new Ui::hpfConfig_Condensateur), hpfConfig(config) {
  ui->setupUi(this);
  loadConfig();
}

hpfConfig_Condensateur::~hpfConfig_Condensateur() { delete ui; }

void hpfConfig_Condensateur::loadConfig() {
  ui->le_temp_ext->setText(hpfNumberText(hpfConfig->TES));
  ui->le_dt_reel->setText(hpfNumberText(hpfConfig->Dt));
}

void hpfConfig_Condensateur::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  loadConfig();
}

void hpfConfig_Condensateur::hideEvent(QHideEvent* e) {
  cConfigurationWidget::hideEvent(e);
  hpfConfig->TES = hpfTypedFloat(ui->le_temp_ext->text(), hpfConfig->TES);
  hpfConfig->Dt = hpfTypedFloat(ui->le_dt_reel->text(), hpfConfig->Dt);
}

void hpfConfig_Condensateur::changeEvent(QEvent* e) {
  cConfigurationWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
