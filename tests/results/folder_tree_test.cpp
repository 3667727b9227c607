/*
 * Tests FolderTree, a tree of folders with three-state check boxes over a fake file system,
 * together with its free helpers. Roots come from the scan folders, and children are listed on the
 * first expand only, taking the parent's state. Checks spread down to loaded children and up as
 * checked or partly checked. getSelectList gives the topmost checked folders, which
 * selectAllInSpecifiedFolderSet applies to a result list.
 */
#include "results/folder_tree.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"
#include "result_records.h"
#include "results/selection_strategies.h"

namespace tallowin::results {
namespace {

using Names = std::vector<std::string>;

class FolderTreeTest : public ::testing::Test {
 protected:
  // /Data has a nested subfolder, a dot folder and a folder holding only a file. /Hidden holds
  // only a dot folder. /Locked cannot be listed.
  void SetUp() override {
    fs.addFile("/Data/top.txt", "");
    fs.addFolder("/Data/x/deep");
    fs.addFolder("/Data/.git");
    fs.addFolder("/Data/y");
    fs.addFile("/Data/y/file", "");
    fs.addFolder("/Hidden/.only");
    fs.addFolder("/Locked/inner");
    fs.failList.insert("/Locked");
  }
  // The texts of a node's loaded children, in tree order.
  std::vector<std::string> childTexts(NodeId id) {
    Names texts;
    for (const NodeId c : tree.node(id).children) texts.push_back(tree.node(c).text);
    return texts;
  }
  platform::FakeFileSystem fs;
  FolderTree tree{fs};
};

TEST_F(FolderTreeTest, SubfolderHelpers) {
  EXPECT_TRUE(hasSubfolders(fs, "/Data"));
  EXPECT_TRUE(hasSubfolders(fs, "/Data/"));
  EXPECT_FALSE(hasSubfolders(fs, "/Hidden")) << "a dot folder gives no expand button";
  EXPECT_FALSE(hasSubfolders(fs, "/Data/y"));
  // A folder that cannot be listed, or does not exist, reports no subfolders.
  EXPECT_FALSE(hasSubfolders(fs, "/Locked"));
  EXPECT_FALSE(hasSubfolders(fs, "/gone"));
  // The raw listing keeps ".", ".." and dot folders in the file system's order. hasSubfolders
  // ignores dot folders, yet expand below still shows .git.
  EXPECT_EQ(listSubfolders(fs, "/Data/"), (Names{".", "..", "x", ".git", "y"}));
  EXPECT_TRUE(listSubfolders(fs, "/Locked/").empty());
}

TEST_F(FolderTreeTest, RootsFromScanFolders) {
  // A root's text drops the trailing slash, except for "/", and fullPath adds it back.
  tree.selectAllInSpecifiedFolder({"/Data/", "/", "/Hidden"}, 5);
  ASSERT_EQ(tree.roots().size(), 3u);
  const FolderNode& data = tree.node(tree.roots()[0]);
  EXPECT_EQ(data.text, "/Data");
  EXPECT_TRUE(data.hasChildren);
  EXPECT_EQ(data.state, kUnchecked);
  EXPECT_EQ(tree.fullPath(tree.roots()[0]), "/Data/");
  EXPECT_EQ(tree.node(tree.roots()[1]).text, "/");
  EXPECT_EQ(tree.fullPath(tree.roots()[1]), "/");
  EXPECT_FALSE(tree.node(tree.roots()[2]).hasChildren);

  // A count of 0 keeps the previous roots. A count of 1 rebuilds the tree with just the new root.
  tree.selectAllInSpecifiedFolder({"/Other/"}, 0);  // an empty result keeps the old tree
  EXPECT_EQ(tree.roots().size(), 3u);
  tree.selectAllInSpecifiedFolder({"/Hidden/"}, 1);
  ASSERT_EQ(tree.roots().size(), 1u);
  EXPECT_EQ(tree.nodeCount(), 1u);
}

TEST_F(FolderTreeTest, ExpandLoadsOnceWithTheParentsState) {
  const NodeId data = tree.addRoot("/Data");
  // The node is checked before it is expanded, so the children loaded later take the checked
  // state.
  tree.setChecked(data, true);
  tree.expand(data);
  EXPECT_EQ(childTexts(data), (Names{"x", ".git", "y"}));
  const NodeId x = tree.node(data).children[0];
  EXPECT_EQ(tree.node(x).state, kChecked);
  EXPECT_TRUE(tree.node(x).hasChildren);
  EXPECT_FALSE(tree.node(tree.node(data).children[2]).hasChildren);
  // fullPath joins each level with a slash and ends in one.
  EXPECT_EQ(tree.fullPath(tree.expand(x)[0]), "/Data/x/deep/");

  fs.addFolder("/Data/z");
  // Children are loaded once, so /Data/z, added later, is not shown.
  tree.expand(data);
  EXPECT_EQ(tree.node(data).children.size(), 3u) << "expanding again loads nothing";

  const NodeId y = tree.node(data).children[2];
  tree.expand(y);
  EXPECT_TRUE(tree.node(y).children.empty());
  const NodeId locked = tree.addRoot("/Locked");
  EXPECT_FALSE(tree.node(locked).hasChildren);
  // Expanding an unlistable folder yields no children.
  EXPECT_TRUE(tree.expand(locked).empty());

  const NodeId root = tree.addRoot("/");
  // Under "/" the child path is "/Data/", with no doubled slash.
  EXPECT_EQ(tree.fullPath(tree.expand(root)[0]), "/Data/");
}

TEST_F(FolderTreeTest, ChecksPropagateDownAndUp) {
  const NodeId data = tree.addRoot("/Data");
  const auto children = tree.expand(data);
  const NodeId x = children[0];
  const NodeId deep = tree.expand(x)[0];
  tree.setChecked(deep, true);
  EXPECT_EQ(tree.node(x).state, kChecked) << "its only child is checked";
  EXPECT_EQ(tree.node(data).state, kPartlyChecked);
  tree.setChecked(children[1], true);
  tree.setChecked(children[2], true);
  // With all three children checked, the parent becomes fully checked.
  EXPECT_EQ(tree.node(data).state, kChecked);
  // Unchecking a node clears every loaded descendant.
  tree.setChecked(data, false);
  for (const NodeId n : {data, x, deep, children[1], children[2]}) EXPECT_EQ(tree.node(n).state, kUnchecked);
}

TEST_F(FolderTreeTest, SelectListHoldsTopmostCheckedFolders) {
  const NodeId data = tree.addRoot("/Data");
  const NodeId hidden = tree.addRoot("/Hidden");
  tree.setChecked(data, true);
  tree.expand(data);  // loaded children are checked too, but only the root is listed
  // Only the topmost checked folder is listed, because its checked children are covered by it.
  EXPECT_EQ(tree.getSelectList(), (Names{"/Data/"}));

  tree.setChecked(tree.node(data).children[2], false);  // y
  const NodeId x = tree.node(data).children[0];
  tree.expand(x);
  // Unchecking y leaves /Data partly checked, so its checked children x and .git are listed
  // instead, in tree order.
  EXPECT_EQ(tree.getSelectList(), (Names{"/Data/x/", "/Data/.git/"}));
  tree.setChecked(tree.node(data).children[1], false);
  tree.setChecked(hidden, true);
  EXPECT_EQ(tree.getSelectList(), (Names{"/Data/x/", "/Hidden/"}));

  tree.setChecked(tree.expand(x)[0], false);  // x's only child: x unchecked, nothing under Data
  EXPECT_EQ(tree.getSelectList(), (Names{"/Hidden/"}));
}

TEST_F(FolderTreeTest, PartlyCheckedRootDoesNotCoverItsOwnFiles) {
  const NodeId data = tree.addRoot("/Data");
  tree.setChecked(tree.expand(data)[0], true);
  engine::ResultList list = testing::makeList(
      {{1, "a", "/Data/"}, {1, "b", "/Data/x/"}, {1, "c", "/Data/x/deep/"}, {1, "d", "/Data2/"}});
  // The select list is {"/Data/x/"}, so b and c, at or below it, get image 1. a, which sits
  // directly in the partly checked /Data, and d both stay 0.
  selectAllInSpecifiedFolderSet(list, tree.getSelectList());
  EXPECT_EQ(testing::images(list), (std::vector<std::int32_t>{0, 1, 1, 0}));
}

}  // namespace
}  // namespace tallowin::results
