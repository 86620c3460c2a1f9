/*
 * Walks a fixed order of resource types and hands the visitor each type with its place.
 */
#include "game/rules/resourceOrder.h"

namespace logicMod {

void resourceSort(const ResourceVisitor& visit) {
    int position = 0;
    // Wood, type 3, comes at position 2.
    for (const int type : resourceType::displayOrder) visit(type, ++position);
}

void newResourceSort(const ResourceVisitor& visit) {
    int position = 0;
    for (const int type : resourceType::donationOrder) visit(type, ++position);
}

}  // namespace logicMod
