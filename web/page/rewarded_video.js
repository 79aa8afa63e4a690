// The game's rewarded video in a browser. The game reaches it through
// Module.adProvider, an object with three calls:
//
//   initialise(adUnit, game)  once, at start-up, with the ad unit of the page's settings
//   load()                    get a video ready
//   show()                    play the ready video over the page
//
// and it answers through `game`:
//
//   game.answer(type, detail) type is 'initialised', 'loaded', 'load_failed',
//                             'shown', 'show_failed', 'dismissed' or 'reward'
//                             (the reward is paid on 'reward'); detail goes to the log
//   game.cover(on)            the video covers the page (true) or has gone (false);
//                             the game and its sound hold meanwhile
//
// A web ad network's rewarded ads fit behind these calls: the ad unit comes
// from the page's settings, load() requests an ad, show() plays it, and the
// network's callbacks become answers (its "before the ad" and "after the ad"
// become cover(true) and cover(false)). A page that sets
// window.blobtankAdProvider before the game starts uses that provider instead.
//
// simulatedRewardedVideo() is the provider the page has by default, the same
// as the desktop game's: a video is ready a second after a load; show() covers
// the page with a video card that counts down five seconds and has a close
// button; watched to the end it answers 'shown' and 'reward', closed early
// 'dismissed' (no reward), and show() with no video ready 'show_failed'. The
// countdown stands still while the page is hidden.
'use strict';

function simulatedRewardedVideo(options) {
  var loadSeconds = (options && options.loadSeconds) || 1;
  var videoSeconds = (options && options.videoSeconds) || 5;
  var game = null;
  var card = null, count = null;
  var ticker = 0;
  var left = 0, last = 0;

  var provider = {
    // 'idle', 'loading', 'ready' or 'playing', for a look from outside.
    state: 'idle',

    initialise: function(adUnit, g) {
      game = g;
      game.answer('initialised', 'simulated rewarded video' + (adUnit ? ' in place of ' + adUnit : ''));
    },

    load: function() {
      if (provider.state !== 'idle') return;  // one is on its way, ready or playing
      provider.state = 'loading';
      setTimeout(function() {
        provider.state = 'ready';
        game.answer('loaded', '');
      }, loadSeconds * 1000);
    },

    show: function() {
      if (provider.state === 'playing') return;
      if (provider.state !== 'ready') {
        game.answer('show_failed', 'no video loaded');
        return;
      }
      provider.state = 'playing';
      left = videoSeconds;
      last = performance.now();
      open();
      game.cover(true);
      ticker = setInterval(tick, 100);
      tick();
    },
  };

  function tick() {
    var now = performance.now();
    if (document.visibilityState === 'visible') left -= (now - last) / 1000;
    last = now;
    if (left > 0) {
      count.textContent = 'Reward in ' + Math.ceil(left);
      return;
    }
    end();
    game.answer('shown', '');
    game.answer('reward', '1 reward');
  }

  function end() {
    clearInterval(ticker);
    provider.state = 'idle';
    card.style.display = 'none';
    game.cover(false);
  }

  function close() {
    if (provider.state !== 'playing') return;
    var watched = Math.floor(videoSeconds - Math.max(left, 0));
    end();
    game.answer('dismissed', 'closed after ' + watched + ' s');
  }

  // The card, made on first use: a shade over the whole page, and in its
  // middle (inside the screen's safe area) the video with its countdown.
  function open() {
    if (!card) {
      var style = document.createElement('style');
      style.textContent = [
        '#ad-video { position: fixed; inset: 0; z-index: 20; display: none; align-items: center;',
        '  justify-content: center; background: rgba(6, 12, 30, 0.9); font-family: inherit;',
        '  padding: env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom)',
        '  env(safe-area-inset-left); box-sizing: border-box; touch-action: none; }',
        '#ad-video .card { position: relative; width: min(320px, 86vw); border-radius: 20px;',
        '  background: #10244a; border: 3px solid #3fa9ec; padding: 16px 16px 18px;',
        '  box-shadow: 0 8px 30px rgba(0,0,0,0.5); text-align: center; color: #fff; box-sizing: border-box; }',
        '#ad-video h2 { margin: 4px 44px 12px; font-size: 19px; }',
        '#ad-video .screen { height: 180px; border-radius: 12px; overflow: hidden; position: relative;',
        '  background: linear-gradient(160deg, #8fe0ff, #1f6fc4 60%, #0f3f66); }',
        '#ad-video .screen img { position: absolute; left: 50%; top: 50%; width: 96px; height: 96px;',
        '  margin: -48px 0 0 -48px; border-radius: 22px; animation: ad-bob 1.6s ease-in-out infinite; }',
        '@keyframes ad-bob { 50% { transform: translateY(-14px) rotate(-6deg); } }',
        '#ad-video .count { margin-top: 14px; font-size: 20px; font-weight: bold; color: #ffd43b; }',
        '#ad-video .close { position: absolute; right: 8px; top: 8px; width: 44px; height: 44px;',
        '  border-radius: 22px; border: 2px solid rgba(255,255,255,0.8); background: rgba(0,0,0,0.35);',
        '  color: #fff; font-size: 26px; line-height: 36px; padding: 0; cursor: pointer; }',
      ].join('\n');
      document.head.appendChild(style);
      card = document.createElement('div');
      card.id = 'ad-video';
      card.setAttribute('role', 'dialog');
      card.setAttribute('aria-label', 'Rewarded video');
      card.innerHTML = '<div class="card"><button class="close" aria-label="Close the video">×</button>' +
          '<h2>Rewarded video</h2><div class="screen"><img src="icon.svg" alt=""></div>' +
          '<div class="count"></div></div>';
      document.body.appendChild(card);
      count = card.querySelector('.count');
      card.querySelector('.close').addEventListener('click', close);
    }
    count.textContent = 'Reward in ' + Math.ceil(left);
    card.style.display = 'flex';
  }

  return provider;
}
