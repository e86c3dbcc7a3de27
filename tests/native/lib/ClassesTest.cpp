/*
 * Checks how components are made, owned and freed, and how an event handler is called. A traced
 * component writes each step of its life into a shared journal, which the fixture empties before
 * each of its tests, so order is checked by comparing lists.
 */
#include "lib/Classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Journal;

class TTraced : public TComponent {
public:
  TTraced(TComponent* AOwner, std::string Name) : TComponent(AOwner), FName(std::move(Name)) {
    Journal.push_back("construct " + FName);
  }
  ~TTraced() override { Journal.push_back("destroy " + FName); }
  void AfterConstruction() override { Journal.push_back("after " + FName); }
  // Has to be called while the object is still whole: from the base destructor this override would
  // no longer run.
  void BeforeDestruction() override { Journal.push_back("before " + FName); }

private:
  std::string FName;
};

class ComponentTest : public ::testing::Test {
protected:
  void SetUp() override { Journal.clear(); }
};

TEST_F(ComponentTest, NewRunsAfterConstructionOnceTheObjectIsBuilt) {
  TComponent owner(nullptr);
  New<TTraced>(&owner, "a");
  EXPECT_EQ(Journal, (std::vector<std::string>{"construct a", "after a"}));
}

TEST_F(ComponentTest, OwnerFreesWhatItOwnsLastMadeFirst) {
  {
    // The inner block ends the owner's life before the journal is checked.
    TComponent owner(nullptr);
    New<TTraced>(&owner, "a");
    New<TTraced>(&owner, "b");
    Journal.clear();
  }
  EXPECT_EQ(Journal, (std::vector<std::string>{"before b", "destroy b", "before a", "destroy a"}));
}

TEST_F(ComponentTest, FreedComponentLeavesItsOwner) {
  TComponent owner(nullptr);
  auto* a = New<TTraced>(&owner, "a");
  auto* b = New<TTraced>(&owner, "b");
  // The owner has to forget the component here, or it would free it a second time at the end of
  // the test.
  Free(a);
  ASSERT_EQ(owner.Components().size(), 1u);
  EXPECT_EQ(owner.Components()[0], b);
}

TEST_F(ComponentTest, OwnedComponentsOfOwnedComponentsGoToo) {
  {
    TComponent owner(nullptr);
    auto* parent = New<TTraced>(&owner, "parent");
    New<TTraced>(parent, "child");
    Journal.clear();
  }
  // A component's own teardown runs before the components it owns are freed.
  EXPECT_EQ(Journal, (std::vector<std::string>{"before parent", "destroy parent", "before child",
                                               "destroy child"}));
}

TEST_F(ComponentTest, ComponentTakesTheDesignStateOfItsOwner) {
  TComponent designer(nullptr);
  // Set before the child is made, which takes the state over from its owner.
  designer.SetDesigning(true);
  TComponent running(nullptr);
  EXPECT_TRUE(New<TTraced>(&designer, "a")->IsDesigning());
  EXPECT_FALSE(New<TTraced>(&running, "b")->IsDesigning());
}

TEST_F(ComponentTest, FreeOfNullDoesNothing) {
  Free(nullptr);
  EXPECT_TRUE(Journal.empty());
}

TEST(EventTest, RaiseCallsAnAssignedHandlerWithTheSender) {
  TComponent sender(nullptr);
  TObject* seen = nullptr;
  Raise([&](TObject* s) { seen = s; }, &sender);
  EXPECT_EQ(seen, &sender);
  Raise(TNotifyEvent(), &sender);  // unassigned: skipped
}

}  // namespace
