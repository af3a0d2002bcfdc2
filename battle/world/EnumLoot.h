#pragma once

// What a killed enemy drops: the currency ids of CurrencyDefine.
enum class EnumLoot { Undefined = 0, Coin = 1001, Diamond = 1002 };
