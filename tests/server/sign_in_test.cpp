#include "support/server_test.h"

using SignInTest = ServerTest;

TEST_F(SignInTest, AStoredSessionSignsInWithoutAsking) {
  SignIn();
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_EQ(Text("Text_UserName"), "Mira Sol");
  EXPECT_THAT(errors, IsEmpty());
  Reconnect();
  EXPECT_THAT(server.Events(), ElementsAre("get_userdata"));
  SignIn(FACEBOOK_LOGIN);
  EXPECT_TRUE(CanTap("Button_Setting"));
}
