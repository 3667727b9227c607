// The texts of one painted row; only painted rows are ever asked for.
#include "results/bytes_to_str.h"
#include "results/result_model.h"

namespace tallowin::results {

std::string ResultModel::cellText(std::size_t row, int column,
                                  const platform::LocaleFormat& locale) const {
  // A row past the end, or one whose record index no longer fits the records, gives an empty cell
  // rather than a read out of range.
  if (!validRow(row)) return {};
  const engine::GMyRec& rec = recordAt(row);
  switch (column) {
    // The Group column shows groupNum2, not the groupNum that the selection strategies group by.
    case kColumnGroup: return std::to_string(rec.groupNum2);
    case kColumnName: return rec.name;
    case kColumnPath: return rec.path.str();
    case kColumnSize: return BytesToStr(rec.size, locale);
    case kColumnModified: return locale.dateTime(static_cast<std::int32_t>(rec.modified));
    // A CRC of -1 shows as "-"; any other value is shown in decimal.
    case kColumnCRC: return rec.CRC == -1 ? "-" : std::to_string(rec.CRC);
    case kColumnMp3Title: return rec.Mp3Title;
    case kColumnMp3Artist: return rec.Mp3Artist;
    case kColumnMp3Album: return rec.Mp3Album;
    default: return {};
  }
}

}  // namespace tallowin::results
