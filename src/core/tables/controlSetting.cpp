/*
 * Defines the handle that decodes `config.controlSetting` on first use.
 */
#include "core/tables/controlSetting.h"

DataModule<ControlSetting> controlSetting{"config.controlSetting"};
