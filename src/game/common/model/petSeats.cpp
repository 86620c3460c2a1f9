/*
 * Decodes a line-up into its seats and encodes it again. Reading filters the entries, so writing a
 * decoded line-up sends back only the seats that were kept.
 */
#include "game/common/model/petSeats.h"

#include "base/jsonText.h"

namespace petLineUp {

Seats readSeats(const Value& spiritBeastInfo) {
    Seats seats;
    for (const auto& [seat, pet] : record::read<JsonText<Seats>>(spiritBeastInfo)) {
        if (seat >= 1 && seat <= 6 && pet.BeastType > 0) seats[seat] = pet;
    }
    return seats;
}

void fromValue(const Value& value, SentSeats& target) {
    target.seats = readSeats(value);
}

Value toValue(const SentSeats& source) {
    return record::write(source.seats);
}

}  // namespace petLineUp
