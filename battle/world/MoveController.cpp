#include "battle/world/MoveController.h"

void MoveController::ResetPlayerMove() {}

void MoveController::ResetCamera() {}
