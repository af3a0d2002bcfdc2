#include "framework/save/ArchiveModule.h"

ArchiveModule::ArchiveModule() = default;
ArchiveModule::~ArchiveModule() = default;
