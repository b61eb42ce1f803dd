// Product texts that the player's windows show.
#pragma once

// The product's discussion group, shown after "讨论QQ群:" on the main window.
#define VANTIRO_DISCUSSION_GROUP "213650478"
// The example address that the open-URL window shows after "例如：".
#define VANTIRO_EXAMPLE_MEDIA_URL "http://media.vantiro.com/sample/movie.mp4"
