"""All that Nuba says, in English, Chinese, French and Korean. "|" breaks a line, and *stars* colour a word.

The dialog wraps in mid-word, so a line holds at most about 21 letters, or 11 Chinese or Korean characters.
"""
import re

from kit import *

ACCENT = "#e8467c"
VOICES = {"hello": voice("Nuba", "hello").then(voice("Nuba", "talk", syllables=5)),
          "tell": voice("Nuba", "talk", syllables=9),
          "ask": voice("Nuba", "ask", syllables=8),
          "cheer": voice("Nuba", "cheer").then(voice("Nuba", "talk", syllables=5))}
ANIMATIONS = {"hello": "aniHello", "tell": "aniTalk", "ask": "aniTalk", "cheer": "aniHappy1"}

for mood_name, babble in VOICES.items():
    sound(f"P041:vo_{mood_name}", babble)


def markup(text):
    return re.sub(r"\*(.+?)\*", rf'<FONT COLOR="{ACCENT}">\1</FONT>', text).replace("|", "<BR/>")


def say(mood, *texts, then="null"):
    """`then` is what a tap on the finished line sets off."""
    return [markup(text) for text in texts], {"effect": then, "animation": ANIMATIONS[mood], "sound": f"P041:vo_{mood}"}


# Moves the spotlight on without a word. Its effect is none that the dialog knows, so an early tap does nothing.
NEXT_SPOTLIGHT = [""] * 4, {"effect": "wait", "animation": "aniIdle", "sound": ""}


def talks(situation, *variants):
    for variant, lines in enumerate(variants, 1):
        for number, (texts, columns) in enumerate(lines, 1):
            talk(f"{situation}:{variant:02}:{number:02}", *texts, **columns)


talks("FirstInGame", [
    say("hello", "Hello! I am *Nuba*.|Welcome to my|dessert shop!", "你好！我是*努巴*。|欢迎来到我的甜品店！",
        "Coucou, je suis *Nuba* !|Bienvenue dans|ma boutique !", "안녕! 나는 *누바*야.|디저트 가게에|온 걸 환영해!"),
    say("ask", "Will you cook with|me? *Clap* your hands!", "和我一起做甜品吧？|来*拍拍手*！",
        "Tu cuisines avec moi ?|*Tape* des mains !", "나랑 같이 만들래?|*손뼉*을 쳐 봐!", then="clap"),
    say("tell", "Our friends are|hungry. *Tap a friend*|to begin!", "朋友们都饿啦。|*点一点朋友*，开始吧！",
        "Nos amis ont faim.|*Touche un ami*|pour commencer !", "친구들이 배고프대.|*친구를 눌러* 봐!")])

talks("FirstFollowMenu", [
    say("tell", "Look, a *recipe*!|It shows what|your friend loves.", "看，这是*食谱*！|上面有朋友爱吃的。",
        "Regarde, une *recette* !|Elle montre ce que|ton ami adore.", "봐, *레시피*야!|친구가 좋아하는 게|그려져 있어."),
    say("cheer", "Pick the same things|as in the *pictures*!", "照着*图片*，|选一样的东西吧！",
        "Choisis comme|sur les *images* !", "*그림*이랑 똑같은 걸|골라 봐!")])

talks("FirstFinishingGame", [
    say("cheer", "Yummy! Well done!|You won some *hearts*!", "真好吃！你真棒！|你得到了*爱心*！",
        "Miam ! Bravo !|Tu gagnes des *cœurs* !", "냠냠! 정말 잘했어!|*하트*를 받았어!"),
    say("tell", "Hearts make our|shop pretty.|*Tap the light*!", "爱心能把小店变漂亮。|*点一点发亮的地方*！",
        "Les cœurs servent|à tout décorer.|*Touche la lumière* !", "하트로 가게를 꾸며 봐.|*밝은 곳*을 눌러 줘!",
        then="hideDialog")])

talks("FirstInDeco", [
    say("tell", "Let's get a new table!|Tap the *hammer*.", "我们换张新桌子吧！|点一点*小锤子*。",
        "Changeons de table !|Touche le *marteau*.", "새 탁자로 바꿔 보자!|*망치*를 눌러 봐.", then="hideDialog"),
    NEXT_SPOTLIGHT])

talks("FirstFinishingDeco", [
    say("cheer", "Wow! Our shop|looks *lovely*!", "哇！我们的小店|*真漂亮*！",
        "Waouh ! La boutique|est *très jolie* !", "우와! 우리 가게|*정말 예쁘다*!"),
    say("tell", "Make more desserts|to win more *hearts*!", "多做甜品，|就有更多*爱心*！",
        "Fais des desserts pour|gagner des *cœurs* !", "디저트를 더 만들고|*하트*를 모아 봐!")])

talks("Upgrade", [
    say("cheer", "Hooray! You know|so many *recipes*!", "太好啦！|你学会了好多*食谱*！",
        "Hourra ! Tu connais|plein de *recettes* !", "만세! *레시피*를|많이 배웠구나!", then="upgrade"),
    say("tell", "Watch! Our shop|is *growing*!", "快看！|小店要*变大*啦！",
        "Regarde ! La boutique|va *grandir* !", "잘 봐! 우리 가게가|*커지고* 있어!")
], [
    say("cheer", "Everybody loves|your *desserts*!", "大家都爱吃|你做的*甜品*！",
        "Tout le monde adore|tes *desserts* !", "모두 네 *디저트*를|좋아해!", then="upgrade"),
    say("tell", "It is time for|a *bigger shop*!", "我们来开一家|*更大的店*吧！",
        "Il nous faut une|*grande boutique* !", "이제 *더 큰 가게*로|바꿔 보자!")])

talks("EveryDay", [
    say("hello", "You are back!|I have a *gift* for you.", "你来啦！|我有*礼物*送给你。",
        "Te revoilà ! J'ai un|*cadeau* pour toi.", "또 왔구나!|너에게 줄 *선물*이 있어.", then="gift"),
    say("cheer", "Come back tomorrow|for more *hearts*!", "明天再来，|还有*爱心*哦！",
        "Reviens demain pour|d'autres *cœurs* !", "내일 또 오면|*하트*를 더 줄게!")
], [
    say("hello", "What a lovely day!|These *hearts*|are for you.", "今天天气真好！|这些*爱心*送给你。",
        "Quelle belle journée !|Voici des *cœurs*|pour toi.", "오늘 날씨 참 좋다!|이 *하트*는 네 거야.", then="gift"),
    say("cheer", "Now let's make|something *yummy*!", "我们来做|*好吃的*吧！",
        "Préparons un|*bon dessert* !", "이제 *맛있는* 걸|만들어 보자!")])

talks("OpenGame", [
    say("hello", "Hello, little *chef*!|I missed you!", "你好，*小厨师*！|我好想你！",
        "Coucou, petit *chef* !|Tu m'as manqué !", "안녕, *꼬마 요리사*!|보고 싶었어!")
], [
    say("ask", "What shall we make?|*Ice cream*? A *donut*?", "今天做什么呢？|*冰淇淋*？*甜甜圈*？",
        "On prépare quoi ?|Une *glace* ? Un *jus* ?", "오늘은 뭘 만들까?|*아이스크림*? *도넛*?")
], [
    say("hello", "I love dressing up!|*Tap me* to pick|my clothes.", "我最爱打扮啦！|*点点我*，帮我换衣服。",
        "J'aime me déguiser !|*Touche-moi* pour|choisir mes habits.", "난 꾸미는 게 좋아!|*나를 눌러서*|옷을 골라 줘.")])
