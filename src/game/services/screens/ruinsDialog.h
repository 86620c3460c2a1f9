#pragma once

namespace ruinsDialog {

/// Offers to rebuild a city in ruins.
void createRestoreBox();

}  // namespace ruinsDialog
