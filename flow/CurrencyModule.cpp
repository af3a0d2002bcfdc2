#include "flow/CurrencyModule.h"

CurrencyModule::CurrencyModule() = default;
CurrencyModule::~CurrencyModule() = default;
