/*
 * Shows the tank diameter in whole millimetres on a scroll bar, next to a picture of the stored
 * tank type. The bar's range comes from cfgWizardRange for CFG_DIAMETRE. showDiametre loads the
 * stored value at construction and at each show, the bar's value-changed slot keeps the text in
 * step while the user drags, and hideEvent writes the value back.
 */
#include "Diamreservoir.h"

#include <QPixmap>

#include "MyScrollStyle.h"
#include "orvCfgKeys.h"
#include "orv_configFile.h"
#include "ui_Diamreservoir.h"
#include "wizardCopy.h"

namespace {
const char kDiameterKey[] = "CONFIG_DIAMETRE";
const char kTypeKey[] = "CONFIG_TANK_TYPE";
constexpr double kDefaultDiameter = 500;

// Stored as a double; the page works in whole millimetres.
int storedDiameter(orv_configFile* config) {
  // The cast truncates: a stored 499.9 reads as 499.
  return static_cast<int>(config->get<double>(kDiameterKey, kDefaultDiameter, kGeneral));
}

QString millimetres(int value) { return QString::number(value) + QStringLiteral(" mm"); }
}  // namespace

Diamreservoir::Diamreservoir(QWidget* parent, orv_configFile* config)
    : cConfigurationWidget(parent), ui(new Ui_Diamreservoir), config(config) {
  ui->setupUi(this);
  auto* wide = new MyScrollStyle;
  // Parented to the page so it is deleted with it, since setStyle does not take ownership of the
  // style.
  wide->setParent(this);
  ui->horizontalScrollBar->setStyle(wide);
  int lowest = 0, highest = 0;
  cfgWizardRange(CFG_DIAMETRE, &lowest, &highest);
  ui->horizontalScrollBar->setRange(lowest, highest);
  showDiametre();
}

Diamreservoir::~Diamreservoir() { delete ui; }

void Diamreservoir::showDiametre() {
  const int diameter = storedDiameter(config);
  const char type = config->get<char>(kTypeKey, 'V', kGeneral);
  QPixmap picture;
  // Only 'H' and 'V' have a picture. Any other type leaves the pixmap null, which clears the label
  // and skips the resize.
  if (type == 'H')
    picture.load(QStringLiteral("gui_images/RHD2.png"));
  else if (type == 'V')
    picture.load(QStringLiteral("gui_images/RVD.png"));
  ui->horizontalScrollBar->setValue(diameter);
  ui->Diamtext->setText(millimetres(diameter));
  ui->Image_resv->setPixmap(picture);
  if (!picture.isNull()) ui->Image_resv->resize(picture.size());
}

void Diamreservoir::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  showDiametre();
}

void Diamreservoir::hideEvent(QHideEvent* e) {
  cConfigurationWidget::hideEvent(e);
  const int value = ui->horizontalScrollBar->value();
  // A stored fraction survives while the bar shows its whole part.
  if (static_cast<float>(storedDiameter(config)) != static_cast<float>(value))
    config->set<double>(kDiameterKey, value, kGeneral);
}

void Diamreservoir::on_horizontalScrollBar_valueChanged(int value) {
  ui->Diamtext->setText(millimetres(value));
}

void Diamreservoir::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
