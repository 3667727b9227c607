/*
 * Builds ScanOptions by copying the panel's choices and the program settings field by field, and
 * normalises folder paths for the panel's list.
 */
#include "engine/scan_options_from_settings.h"

namespace tallowin::engine {

ScanOptions makeScanOptions(const settings::ProgramSettings& s, const PanelChoices& panel) {
  ScanOptions o;
  o.folders = panel.folders;
  o.compareMode = panel.compareMode;
  o.speed = panel.speed;
  // Index 0 means any type. Any other index takes its extensions from the settings text for that
  // category.
  o.anyType = panel.categoryIndex == 0;
  if (!o.anyType) o.categoryExtensions = settings::splitCategoryList(settings::categoryListText(s, panel.categoryIndex));
  o.excludeSystemFolders = s.DoNotSearchSys;
  o.excludeHidden = panel.excludeHidden;
  o.dateScope = s.FileDateScope;
  o.dateLow = s.Date1;
  o.dateHigh = s.Date2;
  o.sizeScope = s.SizeScope;
  o.minSize = s.minSize;
  o.maxSize = s.maxSize;
  o.excludeTypes = s.ExcludeType;
  o.excludeTypeList = s.excludeTypeStr;
  o.includeTypes = s.includeType;
  o.includeTypeList = s.includeTypeStr;
  o.sameMp3Title = s.sameMp3Title;
  o.sameMP3Artist = s.sameMP3Artist;
  o.sameMp3Album = s.sameMp3Album;
  return o;
}

std::string folderEntry(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path != "/") path += '/';
  return path;
}

}  // namespace tallowin::engine
