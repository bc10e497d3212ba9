// The key vocabulary of section "General": for every key id 0..113 its keyword, its value
// type and the default a read supplies when the file lacks it. Id 108 has no keyword.
#pragma once

#include <string>

// The record every key read returns: only the field of the key's type is set.
struct cfg_value_t {
  char charValue = 0;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

enum CfgType { CFG_NONE = 0, CFG_CHAR = 1, CFG_INT = 2, CFG_FLOAT = 3, CFG_STRING = 4 };

constexpr int ORV_CFG_KEY_COUNT = 114;

// Keyword of each id; "" for 108, which names no setting.
extern const char* const ORV_CFG_TAG[ORV_CFG_KEY_COUNT];

struct CfgKeyDef {
  CfgType type;
  double number;     // default of a char (its code), int or float key
  const char* text;  // default of a string key; nullptr when computed at each read
};
// Type and default of each id.
extern const CfgKeyDef ORV_CFG_KEYS[ORV_CFG_KEY_COUNT];

// Type of a key id; CFG_NONE outside 0..113 and for 108.
CfgType cfgKeyType(int id);

// True when `text` is a value of `type`: a whole integer in the int range, a whole decimal
// number in the float range, exactly one visible character, or any text for a string key;
// false for CFG_NONE.
bool cfgTextFitsType(CfgType type, const std::string& text);

// True unless key `id` describes the plant with a number that the installation wizard
// keeps within a range (receiver geometry and count, condenser power, set points, volumes
// and charge) and `value` lies outside it; the key's default, the value of a plant never
// commissioned, is within.
bool cfgValueInWizardRange(int id, double value);

// The range the wizard keeps key `id` within (a receiver's size or count, ...): false when
// it keeps none. The wizard's pages set their bars from it.
bool cfgWizardRange(int id, int* lowest, int* highest);

// True when `text`, a value of key `id`'s type, is one the wizard could store: within its
// range or the key's default, one of its receiver types ("V", "H"), or a column bore that
// gives the column a radius.
bool cfgTextWithinWizard(int id, const std::string& text);

// The one name of the refrigerant a CONFIG_FLUID value names, as the configuration stores
// it, the property library loads it and the passes and screens tell it by: without a ".mix"
// ending, "R507" as "R507A" and "R744" as "CO2" (the wizard's "CO2 (R744)" and the library's
// CO2 file), so that an older file or a server's "R744" is the CO2 plant it names.
std::string canonicalFluidName(std::string name);

// Whether a CONFIG_FLUID value names CO2, under any of its names ("CO2", "R744", "CO2.mix"):
// the one test of a CO2 plant, for the passes, the store and every screen. Case counts, and
// a blend that holds CO2 ("NV-..." or any other name) is no CO2 plant.
bool isCO2Fluid(const std::string& name);

// Key ids that the code names directly.
enum CfgKeyId {
  CFG_FLAG_ALARM = 13,
  CFG_FLAG_ALARM_CAPTEUR = 14,
  CFG_ANCIEN_PENTE = 15,
  CFG_MOYENNE_REFERENCE = 17,
  CFG_DIAMETRE = 20,
  CFG_DIAM_TUBE = 21,
  CFG_HEIGHT = 22,
  CFG_TANK_TYPE = 23,
  CFG_TANK_NUMBER = 24,
  CFG_COLUMN_TYPE = 26,
  CFG_FLUID = 27,
  CFG_KERNEL_VER = 29,
  CFG_SRV_ID = 31,
  CFG_SRV_HOUR = 32,
  CFG_SRV_MIN = 33,
  CFG_ALARME_TEMPORISATION = 35,
  CFG_INCLINAISON_RESERVOIR = 40,
  CFG_SUBCRITIQUE = 45,
  CFG_TRANSCRITIQUE = 46,
  CFG_HPF_H = 57,
  CFG_HPF_J = 58,
  CFG_VERSION_MAJOR = 59,
  CFG_VERSION_MINOR = 60,
  CFG_VERSION_RELEASE = 61,
  CFG_ALARME_TEMPORISATION_NUIT = 76,
  CFG_DM9000_VER = 77,
  CFG_MACADDR = 78,
  CFG_IFACE = 79,
  CFG_DHCP = 80,
  CFG_IP = 81,
  CFG_MASK = 82,
  CFG_GW = 83,
  CFG_WIFI_SSID = 84,
  CFG_WIFI_TYPE = 85,
  CFG_WIFI_KEY = 86,
  CFG_FLAG_REFOIDISSEUR = 89,
  CFG_ORV_NAME = 107,
  CFG_STFP_IP = 111,
  CFG_NOM_CLIENT_DU_SITE = 112,
  CFG_TARE_DATE = 113,
};
