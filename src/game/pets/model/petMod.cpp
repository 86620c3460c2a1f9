#include "game/pets/model/petMod.h"

#include "base/fault.h"
#include "core/runtime/roleData.h"

namespace runtime::data {
ROLE_DATA(TbSpiritBeast);
}

namespace getSetting {
DesignTable<SpiritBeastRow> TcSpiritBeast{"TcSpiritBeast"};
}

namespace petMod {

Rows<Pet>& getPetList() {
    return runtime::data::TbSpiritBeast;
}

Ref<const SpiritBeastRow> getPetCfgWithId(int id) {
    return getSetting::TcSpiritBeast.find(&SpiritBeastRow::Id, id);
}

void addNewPetFromAwardList(const Award&) {
    notBuilt("petMod.addNewPetFromAwardList");
}

}  // namespace petMod
