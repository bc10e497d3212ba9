/*
 * Lets the user pick the compressor type, stored as a code: 0 for piston, 1 for vis, 2 for scroll.
 * read_guiCFG loads the code and sets the buttons at construction and at each show, and hideEvent
 * maps the checked button back to a code for setWhenChanged.
 */
#include "CompressorType.h"

#include "ui_CompressorType.h"
#include "wizardCopy.h"

namespace {
const char kTypeKey[] = "z11_CONFIG_TYPE_COMPRESSEUR";
}  // namespace

CompressorType::CompressorType(QWidget* parent, orv_configFile* config)
    : cConfigurationWidget(parent), ui(new Ui_CompressorType), config(config), compressorType(0) {
  ui->setupUi(this);
  read_guiCFG();
}

CompressorType::~CompressorType() { delete ui; }

void CompressorType::read_guiCFG() {
  // Read before the CO2 check, so on a CO2 plant compressorType still holds the stored code until
  // hide.
  compressorType = config->get<int>(kTypeKey, 0, kGeneral);
  if (copyIsCO2Plant(config)) {
    // CO2 compressors are piston compressors: the other two cannot be chosen.
    ui->piston->setChecked(true);
    ui->vis->setEnabled(false);
    ui->scroll->setEnabled(false);
    return;
  }
  ui->vis->setEnabled(true);
  ui->scroll->setEnabled(true);
  // An unknown code leaves the selection as it is.
  if (compressorType == 0) ui->piston->setChecked(true);
  else if (compressorType == 1) ui->vis->setChecked(true);
  else if (compressorType == 2) ui->scroll->setChecked(true);
}

void CompressorType::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  read_guiCFG();
}

void CompressorType::hideEvent(QHideEvent* e) {
  cConfigurationWidget::hideEvent(e);
  // With no button checked, compressorType keeps the code read at show. On a CO2 plant piston is
  // forced, so hide saves 0.
  if (ui->piston->isChecked()) compressorType = 0;
  else if (ui->vis->isChecked()) compressorType = 1;
  else if (ui->scroll->isChecked()) compressorType = 2;
  setWhenChanged(config, kTypeKey, 0, compressorType);
}

void CompressorType::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
