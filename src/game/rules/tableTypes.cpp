/*
 * Converts awards and requirement groups between their structs and the positional lists in which
 * they are stored, so the order of the elements must be the same in both directions.
 */
#include "game/rules/tableTypes.h"

#include "base/record.h"

void fromValue(const Value& value, AwardTriple& award) {
    record::merge(award.Type, value.at(0));
    record::merge(award.Id, value.at(1));
    record::merge(award.Count, value.at(2));
}

Value toValue(const AwardTriple& award) {
    return Value::list({award.Type, award.Id, award.Count});
}

void fromValue(const Value& value, RequirementGroup& group) {
    record::merge(group.ids, value.at(0));
    record::merge(group.levels, value.at(1));
    // Three ids with one level get two zeros added; surplus levels are dropped.
    group.levels.resize(group.ids.size());
}

Value toValue(const RequirementGroup& group) {
    return Value::list({record::write(group.ids), record::write(group.levels)});
}
