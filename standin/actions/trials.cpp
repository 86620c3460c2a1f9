// What a login brings of the trials and the lost skills.
#include "standin/actions.h"

using namespace standin;

ON_LOAD {
    setDefault(game.data["TbTrainStatus"], Value::map());
    setDefault(game.role("Essence"), 0);
    for (const int job : {1, 2, 3, 4}) {
        Value& skills = ensureRow(game.data["TbLostSkill"], {{"JobId", job}});
        setDefault(skills["Rank"], 0);
        setDefault(skills["Slot"], Value::list({0, 0, 0, 0, 0, 0}));
        setDefault(skills["Attribute"], Value::list({0, 0, 0, 0}));
        setDefault(skills["Power"], 0);
    }
}
