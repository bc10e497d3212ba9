/*
 * Lets the user choose the column tube: plain copper, K65 copper or stainless. read_guiCFG sets
 * the button from the stored type at construction and at each show, and hideEvent writes the type
 * with its inner diameter.
 */
#include "Colonne.h"

#include <string>

#include "orv_configFile.h"
#include "ui_Colonne.h"
#include "wizardCopy.h"

namespace {
const char kTypeKey[] = "CONFIG_COLUMN_TYPE";
const char kDiameterKey[] = "CONFIG_DIAM_TUBE";
const char kCopper[] = "1 5/8";
const char kCopperK65[] = "1 5/8 K65";
const char kStainless[] = "40x2";
}  // namespace

Colonne::Colonne(QWidget* parent, orv_configFile* config)
    : cConfigurationWidget(parent), ui(new Ui_Colonne), config(config) {
  ui->setupUi(this);
  ui->cuivre->setChecked(true);
  read_guiCFG();
}

Colonne::~Colonne() { delete ui; }

void Colonne::read_guiCFG() {
  // The whole text: "1 5/8 K65" holds blanks.
  const std::string type = config->getCString(kTypeKey, kCopper, kGeneral);
  // CO2 plants run at pressures only the K65 copper tube is made for.
  if (copyIsCO2Plant(config) || type == kCopperK65)
    ui->cuivreK65->setChecked(true);
  else if (type == kStainless)
    ui->inox->setChecked(true);
  else
    ui->cuivre->setChecked(true);
}

void Colonne::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  read_guiCFG();
}

void Colonne::hideEvent(QHideEvent* e) {
  cConfigurationWidget::hideEvent(e);
  // Any state with neither K65 nor stainless checked is saved as plain copper at 38.22 mm.
  std::string type = kCopper;
  float diameter = 38.22f;  // inner diameter, mm
  if (ui->cuivreK65->isChecked()) {
    type = kCopperK65;
    diameter = 35.87f;
  } else if (ui->inox->isChecked()) {
    type = kStainless;
    diameter = 36.0f;
  }
  // The diameter is written only together with a type change, so a stored diameter is left alone
  // while the type stays the same.
  if (type == config->getCString(kTypeKey, kCopper, kGeneral)) return;
  config->set<std::string>(kTypeKey, type, kGeneral);
  config->set<float>(kDiameterKey, diameter, kGeneral);
}

void Colonne::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
